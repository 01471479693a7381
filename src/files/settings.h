#pragma once

#include <array>
#include <optional>
#include <string>

// The settings file: the new-race dialog's choices from one run to the next.
namespace files {

inline constexpr const char* kSettingsSection = "settings";

struct DialogSettings {               // the new-race dialog's controls that the file keeps
    int gamersIndex = 0;              // selected opGamers button, 0..6 (2..8 players)
    std::array<std::string, 8> names; // txt(0..7), UTF-8
    bool chkX = true, chkSelTarg = true, chkSound = true, chkAdv = false;

    friend bool operator==(const DialogSettings&, const DialogSettings&) = default;
};

struct LoadOutcome {
    bool fileFound = false;           // false: nothing was read; the caller then sets SoundOn true
    std::optional<std::string> error; // the full text for the error box when a step failed
};

// Applies the file's keys to controls one step after the other; a failing step leaves the
// earlier changes in place and skips the rest. A file that cannot be used at all (hidden, a
// directory, too large, unreadable) counts as missing.
LoadOutcome LoadSettings(const std::string& path, DialogSettings& controls);

// The file's text in UTF-8 with CR LF line ends.
std::string buildSettingsText(const DialogSettings& controls);

// Replaces the file at once (temporary file, then rename), so a failure keeps the old one.
// nullopt on success, else a description of the failure for a message box.
std::optional<std::string> SaveSettings(const std::string& path, const DialogSettings& controls);

} // namespace files
