/*
 * Builds the button grid of the level list or the character shop and carries out its presses.
 * OnStart loads the record if needed, takes the last chosen mode from it and branches on
 * levelType. For levels, ShowLevelSelect clears the grid, reads the mode's progress and rebuilds
 * the buttons, whose listeners call GotoLevelScene; for the shop, GeneratePlayButtons makes
 * buttons that call UnlockCharacter. The chosen level travels to the play scene through SaveLoad's
 * active level, and leaving goes through the stored last scene.
 */
#include "games/colourgate/menus/LevelManager.h"

#include <algorithm>

#include "engine/core/SafeMath.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/LevelButton.h"
#include "games/colourgate/menus/LevelModes.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

constexpr std::string_view kHomeScene = "OB_StartMenu";
constexpr std::string_view kChooseTitle = "CHOOSE A MODE";

Ref<LevelManager>& Live() {
    static Ref<LevelManager> live;
    // The static initialiser registers the reset once, on the first call, however often Live is
    // used.
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}

// A null object or a missing path gives null, so the two setters below do nothing when a button
// template lacks that child.
SceneObject* Child(SceneObject* object, std::string_view path) {
    Transform* found = object ? object->transform()->Find(path) : nullptr;
    return found ? found->sceneObject() : nullptr;
}

void SetChildText(SceneObject* object, std::string_view path, const std::string& text) {
    SceneObject* child = Child(object, path);
    auto* label = child ? child->GetComponent<Text>() : nullptr;
    if (label) label->text = text;
}

void SetActiveChild(SceneObject* object, std::string_view path, bool active) {
    if (SceneObject* child = Child(object, path)) child->SetActive(active);
}

int TableLength(const GameInfo::Levels* table) {
    return table && *table ? static_cast<int>((*table)->size()) : 0;
}

}  // namespace

LevelManager* LevelManager::Instance() {
    return Live().get();
}

void LevelManager::OnCreate() {
    // A second manager removes its own object and leaves the first registered.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
}

void LevelManager::OnDestroyed() {
    // Only the registered manager clears the reference; a duplicate on its way out must not.
    if (Live().get() == this) Live().reset();
}

void LevelManager::OnStart() {
    if (!SaveLoad::savedGame) SaveLoad::LoadSavedGame();
    gameMode = SaveLoad::savedGame->lastGameMode;
    // The shop needs no mode: it shows the coins and the characters and skips the level list.
    if (levelType == LevelType::Character) {
        UpdateScoreText();
        GeneratePlayButtons();
        return;
    }
    ShowLevelSelect();
}

void LevelManager::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackToPreviousScene();
}

const GameInfo::Levels* LevelManager::CurrentTable() const {
    const LevelMode* mode = FindLevelMode(gameMode);
    if (!mode || !SaveLoad::savedGame) return nullptr;
    // Null when the mode has no level table or no record is loaded; TableLength turns that into 0.
    return SaveLoad::savedGame->LevelTable(mode->name);
}

void LevelManager::ShowLevelSelect() {
    // The old buttons go first, because this also runs again after an unlock and would otherwise
    // add a second grid.
    ClearButtons();
    const LevelMode* mode = FindLevelMode(gameMode);
    // A mode without an entry among the level modes gets only the title, with no count and no
    // buttons.
    if (!mode) {
        if (titleText) titleText->text = std::string(kChooseTitle);
        if (levelText) levelText->text = "";
        return;
    }
    // Must be read before the buttons are made, since ToogleShowInLevel compares each level with
    // it.
    currentLevel = SaveLoad::GetCurrentLevel(mode->name);
    if (titleText) titleText->text = std::string(mode->title);
    if (levelText)
        levelText->text = std::to_string(currentLevel) + "/" + std::to_string(TableLength(CurrentTable()));
    switch (gameMode) {
        case GameMode::ChallengeMode:
            GenerateChallengeLevelUI();
            break;
        case GameMode::ReservedMode:
            GenerateReservedLevelUI();
            break;
        case GameMode::CaveMode:
            GenerateCaveLevelUI();
            break;
        case GameMode::FlyMode:
            GenerateFlyLevelUI();
            break;
        case GameMode::SplitMode:
            GenerateSplitLevelUI();
            break;
        default:
            break;
    }
}

void LevelManager::UpdateScoreText() {
    SceneObject* object = SceneObject::Find("CoinText");
    auto* label = object ? object->GetComponent<Text>() : nullptr;
    if (label && SaveLoad::savedGame) label->text = std::to_string(SaveLoad::savedGame->coins);
}

void LevelManager::ClearButtons() {
    // A button may already be gone, so each reference is checked before its object is destroyed.
    for (const auto& button : _buttons)
        if (button) Destroy(button.get());
    _buttons.clear();
}

// This and the four generators after it use savedGame directly, so a record must be loaded first;
// OnStart sees to that before it calls ShowLevelSelect.
void LevelManager::GenerateChallengeLevelUI() {
    GenerateLevelUI(SaveLoad::savedGame->challengeLevels);
}
void LevelManager::GenerateReservedLevelUI() {
    GenerateLevelUI(SaveLoad::savedGame->reservedLevels);
}
void LevelManager::GenerateCaveLevelUI() {
    GenerateLevelUI(SaveLoad::savedGame->caveLevels);
}
void LevelManager::GenerateFlyLevelUI() {
    GenerateLevelUI(SaveLoad::savedGame->flyLevels);
}
void LevelManager::GenerateSplitLevelUI() {
    GenerateLevelUI(SaveLoad::savedGame->splitLevels);
}

void LevelManager::GenerateLevelUI(const GameInfo::Levels& table) {
    if (!uiLevelButton || !table || table->empty()) return;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const LevelItem& entry = (*table)[i];
        SceneObject* object = Instantiate(uiLevelButton, transform());
        object->name = uiLevelButton.name() + std::to_string(entry.Value());
        if (auto* info = object->GetComponent<LevelButton>()) info->levelItem = entry;
        auto* button = object->GetComponent<Button>();
        if (button) {
            // Handlers that came with the template are dropped, so that a press runs only the one
            // added here.
            button->onClick.RemoveAllListeners();
            // The listener keeps a checked reference and the position in the table, not the entry
            // itself, so a press after the manager is gone does nothing.
            button->onClick.AddListener([ref = Ref<LevelManager>(this), index = static_cast<int>(i)] {
                if (ref) ref->GotoLevelScene(index);
            });
        }
        ToogleShowInLevel(object, button, entry.IsLocked(), entry.Value());
        object->transform()->SetLocalScale(Vector3::one);
        _buttons.emplace_back(object);
    }
}

// Splits levels into three looks. With currentLevel 4, an unlocked level shows its number and the
// check mark; level 5, though locked, is the next one to play and keeps its button pressable;
// level 6, if locked, gets the lock picture and a disabled button.
void LevelManager::ToogleShowInLevel(SceneObject* object, Button* button, bool locked, int level) {
    auto* image = object->GetComponent<Image>();
    if (!locked) {
        if (image) image->sprite = unlockSprite;
        SetActiveChild(object, "Text", true);
        SetChildText(object, "Text", std::to_string(level));
        SetActiveChild(object, "Checked", true);
    } else if (level == AddClamped(currentLevel, 1)) {
        if (image) image->sprite = activeSprite;
        SetActiveChild(object, "Text", true);
        SetChildText(object, "Text", std::to_string(level));
    } else {
        if (button) button->interactable = false;
        if (image) image->sprite = lockSprite;
    }
}

void LevelManager::GeneratePlayButtons() {
    if (!uiButton || !SaveLoad::savedGame || !SaveLoad::savedGame->charInfos) return;
    const auto& characters = *SaveLoad::savedGame->charInfos;
    // May be null when the scene has no character manager; the buttons are then made without
    // setting their pictures.
    const CharacterManager* pictures = CharacterManager::Instance();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const CharacterInfo& character = characters[i];
        SceneObject* object = Instantiate(uiButton, transform());
        object->name = uiButton.name() + character.id.value_or("");
        // The character is stored as a level entry, with its price as the value and the locked
        // flag as the opposite of isUnlocked.
        if (auto* info = object->GetComponent<LevelButton>())
            info->levelItem = LevelItem(character.id.value_or(""), character.price, !character.isUnlocked);
        if (auto* button = object->GetComponent<Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([ref = Ref<LevelManager>(this), index = static_cast<int>(i)] {
                if (ref) ref->UnlockCharacter(index);
            });
        }
        if (!character.isUnlocked) SetChildText(object, "LockPanel/Text", std::to_string(character.price));
        ToogleShowInButton(object, !character.isUnlocked);
        // The shop may hold fewer pictures than there are characters.
        if (pictures && i < pictures->characterSprites.size()) {
            SceneObject* picture = Child(object, "PlayerImage");
            if (auto* image = picture ? picture->GetComponent<Image>() : nullptr)
                image->sprite = pictures->characterSprites[i];
        }
        object->transform()->SetLocalScale(Vector3::one);
        // One button is added per character, in list order, which lets UnlockCharacter use the
        // same index for both lists.
        _buttons.emplace_back(object);
    }
}

void LevelManager::ToogleShowInButton(SceneObject* button, bool locked) {
    SetActiveChild(button, "PlayerImage", !locked);
    SetActiveChild(button, "LockPanel", locked);
}

// A press on an owned character selects it and leaves the shop. A press on a locked one buys and
// selects it when the coins suffice, and the shop stays open.
void LevelManager::UnlockCharacter(int index) {
    if (!SaveLoad::savedGame || !SaveLoad::savedGame->charInfos || index < 0 ||
        index >= static_cast<int>(SaveLoad::savedGame->charInfos->size())) {
        Log::Warning("LevelManager: no character " + std::to_string(index));
        return;
    }
    // The grid's own button: nothing may be selected when the call comes from code.
    SceneObject* pressed =
        index < static_cast<int>(_buttons.size()) ? _buttons[static_cast<std::size_t>(index)].get() : nullptr;
    GameInfo& record = *SaveLoad::savedGame;
    CharacterInfo& character = (*record.charInfos)[static_cast<std::size_t>(index)];
    // A copy, so the save calls below do not depend on the entry in the list staying where it is.
    const std::string id = character.id.value_or("");
    if (character.isUnlocked) {
        SaveLoad::SaveCurrentCharId(id);
        BackToPreviousScene();
        return;
    }
    // Having exactly the price is enough; with fewer coins nothing changes.
    if (record.coins < character.price) return;
    // SaveCoin takes no amount, so the price has to come off the record first: 120 coins and a
    // price of 100 leave 20 to be stored.
    record.coins -= character.price;
    SaveLoad::SaveCoin();
    SaveLoad::UnlockCharacter(id);
    SaveLoad::SaveCurrentCharId(id);
    if (pressed) ToogleShowInButton(pressed, false);
    UpdateScoreText();
}

void LevelManager::GotoLevelScene(int index) {
    const LevelMode* mode = FindLevelMode(gameMode);
    const GameInfo::Levels* table = CurrentTable();
    const int length = TableLength(table);
    if (!mode || index < 0 || index >= length) {
        Log::Warning("LevelManager: no level at " + std::to_string(index) + " in this mode");
        return;
    }
    // The index is a position counted from 0, while the entry's value is the level number counted
    // from 1, and the number is what gets saved. It must lie within 1 to the table's length.
    const int level = (**table)[static_cast<std::size_t>(index)].Value();
    if (level < 1 || level > length) {
        Log::Warning("LevelManager: level " + std::to_string(level) + " is outside the mode's table");
        return;
    }
    // Saved before the scene change so that the play scene can find out which level was chosen.
    SaveLoad::SaveActiveLevel(level);
    Scenes::LoadScene(mode->scene);
}

void LevelManager::UnlockByVideoAds() {
    const LevelMode* mode = FindLevelMode(gameMode);
    if (!mode) return;
    // The level to unlock is the one last made active, not one passed in by the button, so it is
    // checked against this mode's table before anything is written.
    const int level = SaveLoad::GetActiveLevel();
    const int length = TableLength(CurrentTable());
    if (level < 1 || level > length) {
        Log::Warning("LevelManager: ActiveLevel " + std::to_string(level) + " is outside the mode's table");
        return;
    }
    // A replay of an old level leaves the progress where it is.
    SaveLoad::SaveCurrentLevel(mode->name, std::max(SaveLoad::GetCurrentLevel(mode->name), level));
    SaveLoad::UnlockLevel(mode->name, level);
    // Rebuilds the grid, so the new progress and lock states show at once.
    ShowLevelSelect();
}

void LevelManager::ContinuePlay() {
    const LevelMode* mode = FindLevelMode(gameMode);
    if (!mode) return;
    // "ActiveLevel" is shared by the modes: play this mode's next level, not another mode's.
    const int length = TableLength(CurrentTable());
    // With 20 levels, progress 4 leads to level 5, and progress 20 stays at 20 instead of asking
    // for 21. The inner max keeps the upper bound at 1 or more for an empty table, because
    // std::clamp needs its bounds in order.
    SaveLoad::SaveActiveLevel(
        std::clamp(AddClamped(SaveLoad::GetCurrentLevel(mode->name), 1), 1, std::max(1, length)));
    Scenes::LoadScene(mode->scene);
}

void LevelManager::BackToPreviousScene() {
    const std::string last = SaveLoad::GetLastScene();
    // An empty or unknown name would leave the player with nowhere to go, so both cases lead to
    // the start menu.
    if (last.empty() || !Scenes::HasScene(last)) {
        Log::Warning("LevelManager: no scene '" + last + "' to go back to; the start menu opens");
        Scenes::LoadScene(kHomeScene);
        return;
    }
    Scenes::LoadScene(last);
}

void LevelManager::RateToUnlock() {
    if (!appStoreUrl.empty()) Application::OpenURL(appStoreUrl);
    // The flag is stored whether or not there was an address to open.
    SaveLoad::SaveIsRate(1);
}

}  // namespace Lumora::Modules::Orbshift
