#pragma once
// Object templates by resource path. Templates are code here, so a scene builder registers each one
// under the path its address table names, and loaders look them up as they would load an asset.
// The table is emptied at every app start; builders fill it again when their scene is built.
#include <string>
#include <string_view>

#include "engine/core/Template.h"

class TemplateResources {
  public:
    // Puts `original` at `path`, replacing what was there (a rebuilt scene registers fresh templates).
    static void Register(std::string path, engine::Template original);
    // The template at `path`, or an invalid template when none is registered there.
    static engine::Template Load(std::string_view path);
    static bool Exists(std::string_view path);
    static void Clear();
};
