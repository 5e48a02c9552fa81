#pragma once
// What the ads code plugs into each app run.
namespace Orvik::Ads {

// Registers the SDK's load hook to run before the first scene.
void Install();

}  // namespace Orvik::Ads
