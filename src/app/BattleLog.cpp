/*
 * Turns the state of a battle into text lines and feeds them through one writer, which updates a
 * running hash and, when a file is open, appends the same bytes there. A log without a file
 * therefore ends with the same hash as one with a file. Anything that varies between equal runs
 * must stay out of the lines, or comparing hashes loses its meaning.
 */
#include "app/BattleLog.h"

#include <any>
#include <cinttypes>

#include "app/Main.h"
#include "app/NotificationData.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "engine/core/Log.h"

namespace {

std::string Format(const char *format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// The pointer form of any_cast matches exact types only, so an int64_t or a char pointer also ends
// as "<object>".
std::string ArgText(const std::any &value) {
    if (const int *i = std::any_cast<int>(&value))
        return std::to_string(*i);
    if (const bool *b = std::any_cast<bool>(&value))
        return *b ? "true" : "false";
    if (const float *f = std::any_cast<float>(&value))
        return Format("%.3f", static_cast<double>(*f));
    if (const std::string *s = std::any_cast<std::string>(&value))
        return "\"" + *s + "\"";
    return "<object>";
}

} // namespace

BattleLog::~BattleLog() {
    if (_file)
        std::fclose(_file);
}

bool BattleLog::Open(const std::string &path) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file)
        engine::Log::Error("Battle log cannot be written: " + path);
    return _file != nullptr;
}

void BattleLog::Write(const std::string &line) {
    // The bytes are read as unsigned: a negative char would be sign-extended and flip the hash's
    // upper bits too.
    for (unsigned char c : line) {
        _hash ^= c;
        _hash *= 1099511628211ull;
    }
    _hash ^= '\n';
    _hash *= 1099511628211ull;
    if (_file) {
        std::fputs(line.c_str(), _file);
        std::fputc('\n', _file);
    }
}

void BattleLog::RecordFrame(int64_t frame) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    for (BaseEntity *entity : entities->Entities()) {
        engine::Vector3 p = entity->GetPosition();
        const auto *character = dynamic_cast<const CharacterEntity *>(entity);
        // Coordinates are rounded to three decimals, so smaller differences do not reach the hash.
        // Entities that are not characters get -1 for hit points and state.
        Write(Format("f %" PRId64 " %" PRId64 " %d %.3f %.3f %" PRId64 " %d", frame, entity->id(),
                     static_cast<int>(entity->entityType), static_cast<double>(p.x), static_cast<double>(p.y),
                     character ? character->fightData.hp : int64_t{-1},
                     character ? static_cast<int>(character->state) : -1));
    }
}

void BattleLog::RecordNotification(int64_t frame, const NotificationData &notification) {
    std::string line = "n " + std::to_string(frame) + " " + notification.Name();
    if (notification.Data())
        for (const std::any &value : *notification.Data())
            line += " " + ArgText(value);
    Write(line);
}

std::string BattleLog::HashText() const {
    return Format("%016" PRIx64, _hash);
}
