#pragma once
// Where a configuration asks for the banner; the configuration files store it as this integer.
namespace Orvik {
enum class BannerPosition { Top = 0, Bottom = 1 };
}  // namespace Orvik
