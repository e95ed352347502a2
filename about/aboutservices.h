#pragma once

namespace zul {

class DirectoryLookup;
class MessageBoxes;
class ProgramStarter;
class Registry;

// What the About window needs from the machine; tests hand in doubles.
struct AboutServices {
    Registry &registry;
    ProgramStarter &programs;
    DirectoryLookup &directory;
    MessageBoxes &messageBoxes;
};

} // namespace zul
