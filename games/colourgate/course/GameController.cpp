/*
 * Runs a round from its first frame to the result panel. `OnCreate` prepares the save, colours and
 * view edges; `OnStart` builds the section lists and sets the state to `Running`. While that state
 * holds, `OnFrame` passes jumps to the balls and places the next section when the ball nears the
 * edge of the last one. Messages sent by name change the score or end the round; an ending changes
 * the state at once and shows the panel, pays coins and saves after a delay.
 */
#include "games/colourgate/course/GameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SafeMath.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "games/colourgate/actors/Block.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/actors/PlayerController2.h"
#include "games/colourgate/course/RoundText.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/RoundScore.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

// Holds the controller that `Instance` returns and registers a callback that empties it.
Ref<GameController>& Live() {
    static Ref<GameController> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}

// Sections placed before the finish, before the level's own share ("ActiveLevel" / 20).
int MaxLevelBase(GameMode mode) {
    switch (mode) {
        case GameMode::CaveMode:
        case GameMode::FlyMode: return 4;
        case GameMode::SplitMode: return 5;
        default: return 3;
    }
}

int FinishBonus(GameMode mode) {
    switch (mode) {
        case GameMode::CaveMode:
        case GameMode::FlyMode: return 2;
        case GameMode::SplitMode: return 4;
        default: return 1;
    }
}

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

SectionItem* SectionOf(SceneObject* object) { return object ? object->GetComponent<SectionItem>() : nullptr; }

// Levels of the mode's own table; 0 when it has none.
int TableLength(const std::string& modeName) {
    if (!SaveLoad::savedGame || modeName.empty()) return 0;
    const GameInfo::Levels* table = SaveLoad::savedGame->LevelTable(modeName);
    return table && *table ? static_cast<int>((*table)->size()) : 0;
}

}  // namespace

// These names are how other objects reach the round: the balls send "GameOver", the finish line
// "Finish", and a default item "ChangeScore". The argument is a float, so the whole-number calls
// drop any fraction: 2.9 counts as 2.
GameController::GameController() {
    RegisterMethod<float>("GameOver", [this](float delay) { GameOver(delay); });
    RegisterMethod<float>("Finish", [this](float delay) { Finish(delay); });
    RegisterMethod<float>("ChangeScore", [this](float value) { ChangeScore(static_cast<int>(value)); });
    RegisterMethod<float>("SetScoreMultiplier", [this](float value) { SetScoreMultiplier(static_cast<int>(value)); });
    RegisterMethod<float>("ChangeGap", [this](float value) { ChangeGap(value); });
    RegisterMethod<float>("SetSpeedMultiplier", [this](float value) { SetSpeedMultiplier(value); });
}

GameController* GameController::Instance() { return Live().get(); }

std::string GameController::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::ChallengeMode: return std::string(Constants::CHALLENGE_TEXT);
        case GameMode::ReservedMode: return std::string(Constants::RESERVED_TEXT);
        case GameMode::CaveMode: return std::string(Constants::CAVE_TEXT);
        case GameMode::FlyMode: return std::string(Constants::COLOR_FLY_TEXT);
        case GameMode::SplitMode: return std::string(Constants::SPLIT_TEXT);
        default: return "";
    }
}

// Every mode but `NormalMode` counts as a level mode and uses the active level.
bool GameController::IsLevelMode() const { return gameMode != GameMode::NormalMode; }

void GameController::OnCreate() {
    // A second controller removes itself before it can shuffle colours or replace the score
    // lookup.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    // A play scene opened without the start menu still has a record to pay into.
    if (!SaveLoad::savedGame) SaveLoad::LoadSavedGame();
    // The lookup holds a Ref, so it answers with no score, rather than a stale one, once the
    // controller is gone.
    RoundScore::SetLookup([ref = Ref<GameController>(this)]() -> std::optional<float> {
        if (!ref) return std::nullopt;
        return ref->score;
    });
    if (pauseCanvas) pauseCanvas->SetActive(true);
    // Pieces and balls store indices into this list, not colours. Shuffling it later would leave
    // pieces already tinted out of step with their index.
    if (randomizeColors) Shuffle(colorList);
    if (auto picture = SaveLoad::GetCurrentCharSprite()) {
        for (const auto& ball : {playerObject, gameMode == GameMode::SplitMode ? playerObject2 : Ref<SceneObject>()}) {
            if (!ball) continue;
            Transform* base = ball->transform()->Find("Base");
            SpriteRenderer* renderer = base ? base->sceneObject()->GetComponent<SpriteRenderer>() : nullptr;
            if (renderer) renderer->sprite = picture;
        }
    }
    if (Camera* camera = Camera::main()) {
        mainCamera = camera->sceneObject();
        // The world heights of the view's lower and upper edge are read once here;
        // `GenerateFlyMode` uses them to work out how many obstacles fit.
        bottomY = camera->ViewportToWorldPoint(Vector3(0, 0, camera->nearClipPlane)).y;
        topY = camera->ViewportToWorldPoint(Vector3(0, 1, camera->nearClipPlane)).y;
    }
    playerController = PlayerController::Instance();
    if (!playerController && playerObject) playerController = playerObject->GetComponent<PlayerController>();
}

void GameController::OnDestroyed() {
    // A rejected duplicate is destroyed too and must not clear the live controller or its score
    // lookup.
    if (Live().get() != this) return;
    Live().reset();
    RoundScore::SetLookup({});
}

void GameController::OnStart() {
    UpdateScore();
    if (gameOverCanvas) gameOverCanvas->SetActive(false);
    if (pauseCanvas) pauseCanvas->SetActive(false);
    highScore = static_cast<float>(SaveLoad::GetHighcore());
    sectionList.clear();
    // Each entry is repeated by its `spawnChance`, which weights a later draw: 3 puts it in three
    // times, 0 leaves it out.
    for (const Spawn& entry : sections)
        for (int i = 0; i < entry.spawnChance; ++i) sectionList.push_back(entry);
    firstSectionInfo = SectionOf(firstSection.get());
    if (!soundSourceTag.empty()) soundSource = SceneObject::FindWithTag(soundSourceTag);
    gameState = GameState::Running;
    // `NormalMode` needs no more than `sectionList`; the level limit and the lists by difficulty
    // serve the level modes.
    if (!IsLevelMode()) return;
    gameLevel = SaveLoad::GetActiveLevel();
    levelCount = 0;
    // The whole-number division adds one section per 20 levels: level 45 in `SplitMode` gives 5 +
    // 2 = 7.
    maxLevel = MaxLevelBase(gameMode) + SaveLoad::GetActiveLevel() / 20;
    level1Section = GetSectionByDiffLevel(sectionList, 1);
    level2Section = GetSectionByDiffLevel(sectionList, 2);
    level3Section = GetSectionByDiffLevel(sectionList, 3);
    if (gameMode == GameMode::FlyMode) spawnObstacles = GetSectionObstacles(sectionList);
}

bool GameController::JumpPressed() const {
    if (!playerObject || isPaused) return false;
    // A press on a button of the interface must not make the ball jump as well.
    if (EventSystem* events = EventSystem::current(); events && events->IsPointerOverUi()) return false;
    return Input::GetButtonDown(jumpButton) || Input::GetKeyDown(KeyCode::UpArrow);
}

Vector3 GameController::BallPosition() const {
    return playerObject ? playerObject->transform()->position() : Vector3::zero;
}

void GameController::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    if (score > scoreCount) {
        // The shown count closes part of the gap each frame: at 60 frames a second the factor is
        // about 1/6, so 4 on the way to 10 becomes 5. It chases the score upwards only.
        scoreCount = math::Lerp(scoreCount, score, Time::deltaTime() * 10);
        UpdateScore();
    }
    if (gameState == GameState::Running) {
        if (Input::GetButtonDown(pauseButton)) {
            if (isPaused)
                Unpause();
            else
                Pause(true);
        }
        if (JumpPressed()) {
            if (playerController) playerController->Jump();
            if (gameMode == GameMode::SplitMode && playerObject2) {
                if (auto* second = playerObject2->GetComponent<PlayerController2>()) second->Jump();
            }
        }
        // Reached only while the round is running, so no section is placed after a death or a
        // finish.
        PlaceCourse();
        return;
    }
    if (gameState == GameState::GameOver) {
        if (Input::GetButtonDown(confirmButton)) Restart();
        if (Input::GetButtonDown(pauseButton)) MainMenu();
    }
}

// Compares the ball with the section placed last, which `firstSection` refers to once
// `SpawnObject` has run, and places the next one when the ball comes near its far edge. The
// direction is up in most modes, right in `FlyMode` and down in `ReservedMode`.
void GameController::PlaceCourse() {
    if (!firstSection || !firstSectionInfo) return;
    const Vector3 ball = BallPosition();
    const Vector3 first = firstSection->transform()->position();
    const float radial = firstSectionInfo->radial;
    switch (gameMode) {
        case GameMode::NormalMode:
        case GameMode::ChallengeMode:
            // A section at y 10 with radial 2 calls for the next one once the ball is above 11.
            if (!sectionList.empty() && playerObject && ball.y > first.y + radial - 1) SpawnObject(sectionList);
            return;
        case GameMode::FlyMode:
            if (playerObject && ball.x > first.x + radial + 1) SpawnFlyMode();
            return;
        case GameMode::ReservedMode:
            if (playerObject && levelCount <= maxLevel && ball.y < first.y - radial + 1) SpawnReservedMode();
            return;
        case GameMode::CaveMode:
        case GameMode::SplitMode:
            if (levelCount > maxLevel || !playerObject || sectionList.empty() || !(ball.y > first.y + radial - 1))
                return;
            ++levelCount;
            // With `maxLevel` 4, four sections are placed and the fifth call places the finish.
            // `levelCount` is then 5, and the test above stops further calls.
            if (levelCount > maxLevel) {
                PlaceFinishSection();
                return;
            }
            // Sections 3, 6, 9 and so on come from `level1Section`, the others from
            // `level2Section`.
            SpawnObject(levelCount % 3 == 0 ? level1Section : level2Section);
            return;
        case GameMode::TimeMode: return;
    }
}

void GameController::Adopt(SceneObject* copy) {
    if (gameMode == GameMode::SplitMode && obstacleBG) copy->transform()->SetParent(obstacleBG->transform(), true);
}

// Draws a section from the list, takes a copy from the pool, places it beyond the last section and
// makes it the new last section. Returns null, with `firstSection` unchanged, when there is no
// candidate or no copy.
SceneObject* GameController::SpawnObject(const std::vector<Spawn>& list, const std::vector<Spawn>& obstacles) {
    const int chance = Random::value() > 0.2f ? 3 : 1;
    std::vector<Spawn> candidates = GetSectionByChance(list, chance);
    // Falls back to the entries of chance 1 when the list has none of the chance drawn.
    if (candidates.empty()) candidates = GetSectionByChance(list, 1);
    if (candidates.empty()) return nullptr;
    const int index = Random::Range(0, static_cast<int>(candidates.size()) - 1);
    const Spawn& drawn = candidates[static_cast<std::size_t>(index)];
    SceneObject* copy = TrashMan::spawn(drawn.spawnObject, Vector3::zero, Quaternion::identity);
    if (!copy) return nullptr;
    Adopt(copy);
    SectionItem* info = SectionOf(copy);
    // The copy's own `SectionItem` comes first; the values stored in the list stand in when it has
    // none.
    nextSectionGap = info ? info->sectionGap : drawn.section.sectionGap;
    const float newRadial = info ? info->radial : drawn.section.radial;
    const float firstY = firstSection ? firstSection->transform()->position().y : 0;
    const float firstRadial = firstSectionInfo ? firstSectionInfo->radial : 0;
    if (gameMode == GameMode::FlyMode) {
        GenerateFlyMode(obstacles, copy);
    } else {
        // Adds both radials and the gap between the centres: 10 + 2 + 1 + 3 = 16. `ReservedMode`
        // mirrors this downwards to 4, and `SplitMode` leaves out the last section's radial,
        // giving 14.
        float y = firstY + firstRadial + nextSectionGap + newRadial;
        if (gameMode == GameMode::ReservedMode) y = firstY - firstRadial - nextSectionGap - newRadial;
        if (gameMode == GameMode::SplitMode) y = firstY + nextSectionGap + newRadial;
        const Vector3 at = copy->transform()->position();
        copy->transform()->SetPosition(Vector3(0, y, at.z));
    }
    // Done last, because the placement above, `GenerateFlyMode` included, still measures from the
    // previous section.
    firstSection = copy;
    firstSectionInfo = info;
    return copy;
}

void GameController::SpawnReservedMode() {
    if (!firstSection || !firstSectionInfo || !playerObject) return;
    if (!(BallPosition().y < firstSection->transform()->position().y - firstSectionInfo->radial + 1)) return;
    ++levelCount;
    if (levelCount > maxLevel) {
        if (!sectionFinished) return;
        SceneObject* finish = TrashMan::spawn(sectionFinished->spawnObject, Vector3::zero, Quaternion::identity);
        if (!finish) return;
        SectionItem* info = SectionOf(finish);
        const float gap = info ? info->sectionGap : sectionFinished->section.sectionGap;
        // The finish is set from the ball, not from the last section: a ball at y -20 with a gap
        // of 3 puts it at -25.
        finish->transform()->SetPosition(Vector3(0, BallPosition().y - gap - 2, 0));
        return;
    }
    SpawnObject(levelCount % 2 == 0 ? level1Section : level2Section);
}

void GameController::SpawnFlyMode() {
    ++levelCount;
    if (levelCount <= maxLevel) {
        // The ball changes colour before the section is made, because `GenerateFlyMode` paints the
        // passable wall pieces in the ball's current colour.
        if (playerController) playerController->NextColor();
        SpawnObject(levelCount % 3 == 0 ? level1Section : level2Section, spawnObstacles);
        return;
    }
    // `PlaceCourse` has no level limit in this mode, so `levelCount` goes on rising; the exact
    // comparison lets the finish be placed on one call only.
    if (levelCount != maxLevel + 1 || !sectionFinished || !firstSection) return;
    SceneObject* finish = TrashMan::spawn(sectionFinished->spawnObject, Vector3::zero, Quaternion::identity);
    if (!finish) return;
    SectionItem* info = SectionOf(finish);
    const float gap = info ? info->sectionGap : sectionFinished->section.sectionGap;
    finish->transform()->SetPosition(Vector3(firstSection->transform()->position().x + gap, 0, 0));
}

void GameController::PlaceFinishSection() {
    if (!sectionFinished) return;
    SceneObject* finish = TrashMan::spawn(sectionFinished->spawnObject, Vector3::zero, Quaternion::identity);
    if (!finish) return;
    SectionItem* info = SectionOf(finish);
    nextSectionGap = info ? info->sectionGap : sectionFinished->section.sectionGap;
    Adopt(finish);
    // Placed above the ball: at y 20 with a gap of 3 it stands at 24.
    finish->transform()->SetPosition(Vector3(0, BallPosition().y + nextSectionGap + 1, 0));
}

// Places one section to the right at a random height, paints its wall, and fills the space above
// and below it with stacks of obstacles. `SpawnObject` must have set `nextSectionGap` first, and
// `firstSection` must still be the previous section.
void GameController::GenerateFlyMode(const std::vector<Spawn>& obstacles, SceneObject* section) {
    const int b = Random::Range(-2, 2);
    SectionItem* info = SectionOf(section);
    const float radial = info ? info->radial : 1;
    const float firstX = firstSection ? firstSection->transform()->position().x : 0;
    const float firstRadial = firstSectionInfo ? firstSectionInfo->radial : 0;
    const float x = firstX + nextSectionGap + firstRadial + radial;
    section->transform()->SetPosition(Vector3(x, static_cast<float>(b), 0));

    const int ballColor = playerController ? playerController->colorIndex : 0;
    // Collects the indices the ball does not have, lowest first. With four colours and the ball at
    // 1 this is 0, 2, 3: the wall takes 0, the upper stack 2 and the lower stack 3.
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(colorList.size()); ++i)
        if (i != ballColor) free.push_back(i);
    auto takeLowest = [&free]() -> int {
        if (free.empty()) return -1;
        const int lowest = free.front();
        free.erase(free.begin());
        return lowest;
    };
    auto paint = [](Transform* piece, int color) {
        if (auto* block = piece->sceneObject()->GetComponent<Block>()) {
            block->colorIndex = color;
            block->ApplyColor();
        }
    };
    const int wallColor = takeLowest();
    if (wallColor < 0) {
        Log::Warning("GameController: the fly mode needs at least four colours");
        return;
    }
    if (Transform* wall = section->transform()->Find("Wall")) {
        // The first two children of the wall get the ball's colour and so let it pass; the rest
        // get the wall colour.
        for (int i = 0; i < wall->childCount(); ++i) paint(wall->GetChild(i), i < 2 ? ballColor : wallColor);
    }
    if (obstacles.empty()) return;
    const Spawn& obstacle = obstacles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(obstacles.size())))];
    const float h = obstacle.section.radial;
    // `h` divides below and spaces the pieces, so zero or less ends the work here.
    if (h <= 0) return;
    auto stack = [&](int count, int color, float sign) {
        for (int i = 0; i < count; ++i) {
            // `h` is half a piece's height, so the centres lie 2h apart and the pieces touch:
            // radial 2 and h 0.5 give offsets 2.5, 3.5 and 4.5.
            const float offset = radial + h * static_cast<float>(2 * i + 1);
            const float y = static_cast<float>(b) + sign * offset;
            SceneObject* piece = TrashMan::spawn(obstacle.spawnObject, Vector3(x, y, 0), Quaternion::identity);
            if (!piece) continue;
            if (Transform* block = piece->transform()->Find("Obstacle/Block")) paint(block, color);
        }
    };
    // Counts the whole pieces between the section's edge and the view's top: with `topY` 5, b 1,
    // radial 2 and h 0.5, the free 2 units hold 2 pieces.
    const int above = static_cast<int>(std::floor(std::fabs(topY - static_cast<float>(b) - radial) / h * 0.5f));
    const int aboveColor = takeLowest();
    // When the colours have run out, the stack is left out rather than painted with an index
    // outside the list.
    if (aboveColor >= 0) stack(above, aboveColor, 1);
    const int below = static_cast<int>(std::floor(std::fabs(bottomY - static_cast<float>(b) + radial) / h * 0.5f));
    const int belowColor = takeLowest();
    if (belowColor >= 0) stack(below, belowColor, -1);
}

std::vector<Spawn> GameController::GetSectionByChance(const std::vector<Spawn>& list, int chance) {
    std::vector<Spawn> out;
    for (const Spawn& entry : list)
        if (entry.spawnChance == chance) out.push_back(entry);
    return out;
}

// Keeps the repeats of the list it is given, so the weighting by `spawnChance` carries over.
// Obstacles and finish sections are left out whatever their level.
std::vector<Spawn> GameController::GetSectionByDiffLevel(const std::vector<Spawn>& list, int level) {
    std::vector<Spawn> out;
    for (const Spawn& entry : list) {
        const SectionValues& s = entry.section;
        if (s.difficultLevel == level && !s.isObstacle && !s.isSectionFinished) out.push_back(entry);
    }
    return out;
}

std::vector<Spawn> GameController::GetSectionDefaults(const std::vector<Spawn>& list) {
    std::vector<Spawn> out;
    for (const Spawn& entry : list)
        if (!entry.section.isObstacle) out.push_back(entry);
    return out;
}

std::vector<Spawn> GameController::GetSectionObstacles(const std::vector<Spawn>& list) {
    std::vector<Spawn> out;
    for (const Spawn& entry : list)
        if (entry.section.isObstacle) out.push_back(entry);
    return out;
}

std::vector<Color>& GameController::Shuffle(std::vector<Color>& colors) {
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        // Swaps each place with one drawn from itself onwards, which leaves places already done
        // untouched. This relies on the upper bound being left out of the draw, since the size is
        // not a valid index.
        const int other = Random::Range(i, static_cast<int>(colors.size()));
        std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(other)]);
    }
    return colors;
}

void GameController::UpdateScore() {
    // Rounds up, so a shown count creeping from 9 towards 10 already reads 10.
    if (scoreText) scoreText->text = std::to_string(CeilToInt(scoreCount));
}

void GameController::ChangeScore(int value) {
    // A multiplier of 2 and a value of 3 add 6. The text below still shows `scoreCount`, which
    // catches up in `OnFrame`.
    score += static_cast<float>(scoreMultiplier * value);
    UpdateScore();
}

void GameController::SetSpeedMultiplier(float value) {
    if (playerObject) playerObject->SendNamed("SetSpeedMultiplier", value, MessageOptions::DontRequireReceiver);
}

void GameController::Pause(bool showMenu) {
    isPaused = true;
    Time::SetTimeScale(0);
    // Without the menu, time stops and jumps are blocked, but the canvases stay as they are.
    if (!showMenu) return;
    if (pauseCanvas) pauseCanvas->SetActive(true);
    if (gameCanvas) gameCanvas->SetActive(false);
}

void GameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(1);
    if (pauseCanvas) pauseCanvas->SetActive(false);
    if (gameCanvas) gameCanvas->SetActive(true);
}

void GameController::Restart() { Scenes::LoadScene(Scenes::GetActiveScene().name); }

void GameController::MainMenu() { Scenes::LoadScene(mainMenuLevelName); }

void GameController::GameOver(float delay) {
    isGameOver = true;
    // Changed at once, not after the delay, so that jumps and new sections stop while the result
    // is still to come.
    gameState = GameState::GameOver;
    StartRoutine(GameOverRoutine(delay));
}

void GameController::Finish(float delay) {
    isGameOver = true;
    // Neither `Running` nor `Finished`, so a "Die" that reaches a ball from now on is ignored and
    // cannot turn the finish into a loss.
    gameState = GameState::OverFinished;
    StartRoutine(FinishRoutine(delay));
}

void GameController::SetLabel(const char* path, const std::string& text) {
    // A missing canvas, path or text is passed over, so panels that lack a label still work.
    if (!gameOverCanvas) return;
    Transform* found = gameOverCanvas->transform()->Find(path);
    Text* label = found ? found->sceneObject()->GetComponent<Text>() : nullptr;
    if (label) label->text = text;
}

void GameController::PlayEndSound() {
    if (!soundSource || !soundGameOver) return;
    auto* source = soundSource->GetComponent<AudioSource>();
    if (!source) return;
    source->pitch = 1;
    source->PlayOneShot(soundGameOver);
}

void GameController::PayCoinsAndBest() {
    if (!SaveLoad::savedGame) return;
    // The score, rounded up, is paid out as coins: 20 coins and a score of 7 make 27. The sum goes
    // through `AddClamped` so that a large balance does not overflow.
    SaveLoad::savedGame->coins = AddClamped(SaveLoad::savedGame->coins, CeilToInt(score));
    SaveLoad::SaveCoin();
    if (score > highScore) {
        highScore = score;
        SaveLoad::SaveScore();
    }
}

Routine GameController::GameOverRoutine(float delay) {
    co_await Wait::Seconds(delay);
    if (pauseCanvas) Destroy(pauseCanvas.get());
    if (gameCanvas) Destroy(gameCanvas.get());
    // Without a result canvas the routine ends here, before any coins, lives or saves.
    if (!gameOverCanvas) co_return;
    gameOverCanvas->SetActive(true);
    PayCoinsAndBest();
    if (SaveLoad::savedGame) {
        // The reference picks the counter to change: one for `NormalMode`, one shared by the level
        // modes. It does not fall below 0.
        std::int32_t& lives =
            gameMode == GameMode::NormalMode ? SaveLoad::savedGame->normalLives : SaveLoad::savedGame->levelLives;
        if (lives > 0) --lives;
    }
    SaveLoad::SaveLimitedLivesDate(Clock::LocalNow());
    // Read before the increment, so `dieTimes` holds the count without this death.
    dieTimes = SaveLoad::GetDieTimes();
    SaveLoad::SaveIncrDieTimes();
    // Read after `PayCoinsAndBest`, so the label includes this round's coins.
    const int coins = SaveLoad::savedGame ? SaveLoad::savedGame->coins : SaveLoad::GetCoin();
    if (gameMode == GameMode::NormalMode) {
        SetLabel("Panel/ScoreText", RoundText::Number(score));
        SetLabel("Panel/BestScoreText", RoundText::Number(highScore));
        SetLabel("Panel/CoinText", std::to_string(coins));
    } else {
        SetLabel("Panel/LevelPanel/GameLevelText", RoundText::Level(SaveLoad::GetActiveLevel()));
        SetLabel("Panel/GameStateText", std::string(Constants::FAILED_TEXT));
        SetLabel("CoinText", std::to_string(coins));
    }
    PlayEndSound();
    SaveLoad::SaveGame();
    SwitchCamera(0.1f);
}

Routine GameController::FinishRoutine(float delay) {
    co_await Wait::Seconds(delay);
    if (pauseCanvas) Destroy(pauseCanvas.get());
    if (gameCanvas) Destroy(gameCanvas.get());
    if (!gameOverCanvas) co_return;
    gameOverCanvas->SetActive(true);
    if (Transform* replay = gameOverCanvas->transform()->Find("Panel/ButtonReplay")) replay->sceneObject()->SetActive(false);
    if (Transform* next = gameOverCanvas->transform()->Find("Panel/ButtonPlayNext")) next->sceneObject()->SetActive(true);
    const std::string modeName = ModeName(gameMode);
    const int length = TableLength(modeName);
    const int level = SaveLoad::GetActiveLevel();
    // The level after the last one does not exist: the last one is played again.
    const int next = AddClamped(level, 1);
    // With a table of 30 levels, level 29 leads to 30 and level 30 stays at 30; without a table
    // there is no upper limit here.
    SaveLoad::SaveActiveLevel(length > 0 ? std::min(next, length) : next);
    // Added before the payout so that the bonus counts towards coins and the best score: level 25
    // in `SplitMode` gives 4 + 2 = 6.
    score += static_cast<float>(FinishBonus(gameMode) + level / 10);
    PayCoinsAndBest();
    PlayEndSound();
    const int coins = SaveLoad::savedGame ? SaveLoad::savedGame->coins : SaveLoad::GetCoin();
    SetLabel("Panel/LevelPanel/GameLevelText", RoundText::Level(level));
    SetLabel("Panel/GameStateText", std::string(Constants::FINISHED_TEXT));
    SetLabel("CoinText", std::to_string(coins));
    // Progress is written only when this level lies beyond the stored one, so replaying an earlier
    // level does not set it back. `level` was read before the next level was saved and is still
    // the one just played.
    if (!modeName.empty() && SaveLoad::GetCurrentLevel(modeName) < level) {
        SaveLoad::SaveCurrentLevel(modeName, length > 0 ? std::min(level, length) : level);
        SaveLoad::UnlockLevel(modeName, level);
    }
    SwitchCamera(0.1f);
    SaveLoad::SaveGame();
}

void GameController::SwitchCamera(float delay) { StartRoutine(SwitchCameraRoutine(delay)); }

Routine GameController::SwitchCameraRoutine(float delay) {
    co_await Wait::Seconds(delay);
    // Both cameras are toggled, not set, so a second call would switch them back.
    if (cameraUI) cameraUI->SetActive(!cameraUI->activeSelf());
    if (mainCamera) mainCamera->SetActive(!mainCamera->activeSelf());
}

void GameController::ExchangeVideoAds() {
    // Coins are added inside this action alone; the code after the request just refreshes the
    // label and saves what is there. The action checks the save again because it may run later.
    auto reward = Orvik::Ads::OwnedAction<GameController>(this, [this] {
        if (!SaveLoad::savedGame) return;
        SaveLoad::savedGame->coins = AddClamped(SaveLoad::savedGame->coins, videoAdsCoin);
        SaveLoad::SaveCoin();
        SaveLoad::SaveGame();
        if (ctr) ctr->text = std::to_string(SaveLoad::savedGame->coins);
    });
    if (auto* ads = Orvik::Ads::AdsManager::Instance())
        ads->ShowRewardedAd(reward, nullptr, 0, Orvik::LevelDifficulty::Normal, "");
    if (ctr && SaveLoad::savedGame) ctr->text = std::to_string(SaveLoad::savedGame->coins);
    SaveLoad::SaveGame();
}

void GameController::RateToUnlock() {
    if (!appStoreUrl.empty()) SaveLoad::SaveIsRate(1);
}

}  // namespace Lumora::Modules::Orbshift
