/*
 * Collects ids and paths from a record by offering one method per kind of field. Plain values are
 * ignored, while references go through Add into the matching list of the caller's DataReferences,
 * which must outlive the collector. List methods call the given function on each element, so
 * nested records are walked as well.
 */
#pragma once

#include <string>
#include <vector>

#include "data/DataReferences.h"

// Walks a record like the writer does, without writing, and gathers what it points at (see
// TokenReader). Used by the content validator.
class ReferenceCollector {
public:
    static constexpr bool kReading = false;

    explicit ReferenceCollector(DataReferences &refs) : _refs(refs) {}

    void Int(const int &) {}
    void Float(const float &) {}
    // Bool and Enum hand the value back, so the walking code can branch on it.
    bool Bool(const bool &v) { return v; }
    void String(const std::string &) {}
    template <class E> E Enum(const E &v) { return v; }

    void TextId(const int &v) { Add(_refs.textIds, v); }
    void SkillId(const int &v) { Add(_refs.skillIds, v); }
    void BuffId(const int &v) { Add(_refs.buffIds, v); }
    void EnemyTypeId(const int &v) { Add(_refs.enemyTypes, v); }
    // Here -1 also means no reference, besides the 0 that Add drops.
    void OptionalEnemyTypeId(const int &v) {
        if (v != -1)
            Add(_refs.enemyTypes, v);
    }
    void LevelId(const int &v) { Add(_refs.levelIds, v); }
    void TemplatePath(const std::string &v) { Add(_refs.templatePaths, v); }
    void AudioPath(const std::string &v) { Add(_refs.audioPaths, v); }
    void SpritePath(const std::string &v) { Add(_refs.spritePaths, v); }

    template <class T, class F> void MarkedList(const std::vector<T> &items, F &&item) {
        for (const T &value : items)
            item(value);
    }
    template <class T, class F> void PlainList(const std::vector<T> &items, F &&item) {
        for (const T &value : items)
            item(value);
    }

private:
    // An id of 0 counts as no reference; other values are appended as they come, so duplicates
    // stay.
    static void Add(std::vector<int> &list, int v) {
        if (v != 0)
            list.push_back(v);
    }
    static void Add(std::vector<std::string> &list, const std::string &v) {
        if (!v.empty())
            list.push_back(v);
    }

    DataReferences &_refs;
};
