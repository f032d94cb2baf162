#pragma once

namespace game {

class GameRoot;

/// The looping background music; track n is the sound `bgs_n`.
enum class Track { None, MainMap, MiningRun, PasswordGame, HotPlace };

/// Effect n is the sound `efs_n`. The four with larger numbers are second sounds of effects 3, 6, 9 and 18.
enum class Effect {
    Press = 1,
    Close = 2,
    MenuButton = 3,
    TitleStart = 311,
    CraftStart = 4,
    JewelCollect = 5,
    BuyPiece = 6,
    Upgrade = 61,
    ChooseArea = 7,
    HookDown = 8,
    HookUp = 9,
    CatchMineral = 10,
    CatchMineral2 = 14,
    CatchMineral3 = 23,
    LandMineral = 11,
    LandObstacle = 91,
    LandBonusBox = 18,
    HitObstacle = 12,
    HitObstacle2 = 13,
    HitObstacle3 = 22,
    Teleport = 16,
    BonusBox = 17,
    Bomb = 181,
    RunOver = 19,
    RunPerfect = 20,
    TakeCash = 21,
    LootPick = 24,
    LootBox = 25,
    PasswordSet = 26,
    Key = 27,
    Notice = 28,
    Hint = 29,
    LastSeconds = 30,
    RunAway = 31,
    TimeOut = 32,
    TryPassword = 33,
    RightGuess = 34,
    WrongGuess = 35,
    SaleChange = 36,
    SaleRegister = 37,
    SaleWithdraw = 38,
    SaleBox = 39,
    MissionView = 40,
    MissionOk = 41,
    MissionDone = 42,
    CostumeChoose = 43,
    CostumeMake = 44,
    BoardRegister = 45,
    BoardVisit = 46,
    LevelUp = 47,
    AchievementClaim = 48,
};

/// Plays the effects and the music while the sound setting is on, and keeps the music still in the background.
class Sound {
public:
    explicit Sound(GameRoot& root) : root_(root) {}

    void gameEffectSound(Effect effect) const;
    /// Starts the track from its beginning, in place of any other. Every change of the full screen stops it.
    void gameBgSoundPlay(Track track);
    void gameBgSoundStop();
    Track isBgsoundNum() const { return playing_; }

    /// Stores the setting, and stops or starts the music of the screen.
    void switchSound(bool on);

    /// The app goes to the background, and comes back.
    void onDeActivate();
    void onActivate();
    bool paused() const { return paused_; }

private:
    GameRoot& root_;
    Track playing_ = Track::None;
    bool paused_ = false;
};

} // namespace game
