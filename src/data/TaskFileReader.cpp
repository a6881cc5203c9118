/*
 * Reads the task list through overloads that each supply one more piece: the default path, the
 * running engine's asset store, then the asset's text, which the last one parses. A failure at any
 * of these steps is logged there, and its nullopt passes up unchanged. Tasks collect in a local
 * list, so a failure partway discards those already read.
 */
#include "data/TaskFileReader.h"
#include "data/dataPaths.h"

#include "data/StringBuffer.h"
#include "data/TokenReader.h"
#include "data/taskFileTokens.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

std::optional<TaskFileReader::TaskList> TaskFileReader::Read() { return Read(datapaths::kTaskFile); }

std::optional<TaskFileReader::TaskList> TaskFileReader::Read(const std::string &file) {
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Error("task file is null : " + file);
        return std::nullopt;
    }
    return Read(file, engine->assets());
}

std::optional<TaskFileReader::TaskList> TaskFileReader::Read(const std::string &file, engine::AssetStore &store) {
    std::shared_ptr<engine::TextAsset> asset;
    if (store.Exists<engine::TextAsset>(file))
        asset = store.Load<engine::TextAsset>(file);
    if (!asset) {
        engine::Log::Error("task file is null : " + file);
        return std::nullopt;
    }
    StringBuffer sb(asset->text());
    return Read(sb, file);
}

std::optional<TaskFileReader::TaskList> TaskFileReader::Read(StringBuffer &sb, std::string_view source) {
    TaskList tasks;
    TokenReader reader(sb);
    taskfile::Transfer(reader, tasks);
    // Checked once after the transfer, because a failed buffer yields empty values instead of
    // stopping the reader.
    if (sb.failed()) {
        engine::Log::Error("format failure in " + std::string(source) + ": " + sb.failure());
        return std::nullopt;
    }
    return tasks;
}
