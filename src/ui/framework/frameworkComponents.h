#pragma once

namespace engine {
class Engine;
}

// Registers the UI framework's component types (buttons, feedback, world labels, widgets) and the
// shell's audio and localisation components with their template fields, and makes the
// localisation glue the source of the string file's language.
void RegisterFrameworkComponents(engine::Engine &engine);
