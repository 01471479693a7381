#pragma once

namespace game {

inline constexpr const char* kAppTitle = "Krelvox® Бузилки™ Сшибайка";
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kCrLf2 = "\r\n\r\n";

} // namespace game
