/*
 * Measures the player's distance late in each frame, picks the band's sound object and damage from
 * it, and takes that damage from the player's health on a timer in OnFrame. A tick therefore uses
 * the band found at the end of an earlier frame. The player and the stats are looked up again each
 * frame until they are found.
 */
#include "kits/shooter/props/RadioactiveZone.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

namespace {

void SetActiveIfSet(engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

void RadioactiveZone::FindPlayer() {
    if (engine::SceneObject* found = engine::SceneObject::FindWithTag("Player")) player = found->transform();
}

void RadioactiveZone::OnStart() {
    FindPlayer();
    playerStats = engine::FindFirst<PlayerStats>();
    // Ticks count from the zone's start: a zone loaded late in the run would otherwise tick at
    // once, before its band is known.
    timer = engine::Time::time();
}

void RadioactiveZone::OnFrame() {
    if (!player) FindPlayer();
    if (!playerStats) playerStats = engine::FindFirst<PlayerStats>();
    const float now = engine::Time::time();
    // With timeToDamage at 0, a tick falls on every frame whose time has moved on.
    if (now > timer + timeToDamage) {
        if (playerStats) playerStats->health -= static_cast<int>(damage);
        timer = now;
    }
}

void RadioactiveZone::OnLateFrame() {
    if (!player) return;
    const float distance = (transform()->position() - player->position()).magnitude();
    if (distance < highRadDistance) {
        SetActiveIfSet(heigerSourceHi, true);
        SetActiveIfSet(heigerSource, false);
        damage = damageHi;
    } else {
        SetActiveIfSet(heigerSource, true);
        SetActiveIfSet(heigerSourceHi, false);
        damage = damageLow;
    }
    // Tested last, so it overrides the choice above: with the default distances, 3 gives the high
    // band, 10 the low one and 20 silence with no damage. Exactly 15 is still the low band.
    if (distance > lowRadDistance) {
        SetActiveIfSet(heigerSource, false);
        SetActiveIfSet(heigerSourceHi, false);
        damage = 0;
    }
}

}  // namespace MossgateFPS
