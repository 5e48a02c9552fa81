#pragma once
// Build indices of the app's scenes; every load by number uses these values.
enum class NumScene : int {
    IntroScene = 0,
    MainScene = 1,
    NightpilferScene = 2,
    WingtapScene = 3,
    HoopglideScene = 4,
    PolewalkerScene = 5,
    OB_StartMenu = 6,
    TandemtrekMainScene = 7,
    SplashDigfuseScene = 8,
    GameDigfuseScene = 9,
};
