#pragma once
// Every maths type of the engine in one include.
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Scalar.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
