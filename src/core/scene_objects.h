// The core's side of the scene place: the world that it draws, and how the core's characters and missiles are painted.
#pragma once

#include <optional>

#include "scene/paint_records.h"
#include "scene/scene_place.h"

class ISceneWorld;

// The one world, which the core hands the scene place when it starts it.
ISceneWorld& CoreSceneWorld();

// Paints one of them at a map point; a character that is out of sight is hidden instead.
void CoreDrawGameObj(SceneObjectKind kind, int index, int x, int y, int z);

// The light that a missile or the player's own character sheds.
std::optional<KLightInfo> CoreGetGameObjLightInfo(SceneObjectKind kind, int index);
