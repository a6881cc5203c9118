/*
 * Turns the body and still catalogues into a list of named files held in memory, and can write
 * that list to disk. For each body, Files emits the controller JSON and then the painted,
 * PNG-encoded frames; the stills follow at the end. WriteAll builds on Files, so both give the
 * same paths and bytes.
 */
#include "PlaceholderArt.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "BodyPainter.h"
#include "PngEncoder.h"

namespace placeholder_art {

// Has no extension: the controller stores the key as it is, while Files appends ".png". Both must
// use this function or the controller would name frames that don't exist.
std::string PlaceholderArt::FrameKey(const BodyEntry &body, const std::string &clip, int frame) {
    return std::string("Tex/") + body.path + "/" + clip + "_" + std::to_string(frame);
}

std::string PlaceholderArt::ControllerJson(const BodyEntry &body) {
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    for (const ClipEntry &clip : ClipsOf(body)) {
        nlohmann::ordered_json frames = nlohmann::ordered_json::array();
        for (int f = 0; f < clip.frames; ++f) {
            // Frames beyond the end of repeats are shown once. With 3 frames and repeats {2, 1}
            // the list is 0, 0, 1, 2; the picture of frame 0 is still written once.
            int repeat = f < static_cast<int>(clip.repeats.size()) ? clip.repeats[f] : 1;
            for (int r = 0; r < repeat; ++r)
                frames.push_back(FrameKey(body, clip.name, f));
        }
        nlohmann::ordered_json entry;
        entry["name"] = clip.name;
        entry["length"] = clip.length;
        entry["loop"] = clip.loop;
        entry["frames"] = std::move(frames);
        clips.push_back(std::move(entry));
    }
    nlohmann::ordered_json controller;
    controller["idle"] = "daiji";
    controller["clips"] = std::move(clips);
    return controller.dump(2) + "\n";
}

std::vector<PlaceholderArt::File> PlaceholderArt::Files() {
    std::vector<File> files;
    for (const BodyEntry &body : BodyCatalog()) {
        files.push_back({std::string("Anim/") + body.path + ".json", ControllerJson(body)});
        for (const ClipEntry &clip : ClipsOf(body))
            for (int f = 0; f < clip.frames; ++f) {
                Canvas canvas = BodyPainter::Paint(body, clip.name, f);
                files.push_back({FrameKey(body, clip.name, f) + ".png",
                                 PngEncoder::Encode(canvas.width(), canvas.height(), canvas.pixels())});
            }
    }
    for (const StillEntry &still : StillCatalog()) {
        Canvas canvas = BodyPainter::PaintStill(still);
        files.push_back({std::string("Tex/") + still.key + ".png",
                         PngEncoder::Encode(canvas.width(), canvas.height(), canvas.pixels())});
    }
    return files;
}

int PlaceholderArt::WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors) {
    int written = 0;
    for (const File &file : Files()) {
        std::filesystem::path target = folder / file.path;
        std::error_code ec;
        // The error code overload keeps a failure from throwing; a missing folder then shows up as
        // a failed stream below.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Closing before the check flushes the buffer, so a late write error is caught as well.
        out.close();
        if (!out) {
            if (errors)
                errors->push_back("could not write " + target.string());
            // One failed file does not stop the others. The message is optional, but the file is
            // left out of the count either way.
            continue;
        }
        ++written;
    }
    return written;
}

} // namespace placeholder_art
