#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class NotificationData;

// The battle launcher's record of a battle: per frame one line per entity (id, kind, position,
// hit points, state) and one line per notification, in the order they happen. The hash (64-bit
// FNV-1a over every byte written) tells two runs apart.
class BattleLog {
public:
    BattleLog() = default;
    ~BattleLog();
    BattleLog(const BattleLog &) = delete;
    BattleLog &operator=(const BattleLog &) = delete;

    // False (logged) when the file cannot be written; the log then only hashes.
    bool Open(const std::string &path);
    void RecordFrame(int64_t frame);
    void RecordNotification(int64_t frame, const NotificationData &notification);
    void Write(const std::string &line);
    uint64_t hash() const { return _hash; }
    std::string HashText() const;

private:
    std::FILE *_file = nullptr;
    uint64_t _hash = 14695981039346656037ull;
};
