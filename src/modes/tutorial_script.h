// The names of the tutorial's steps, and of the lines of its dialogue (content/stories/tutorial.texts) that matter.
#pragma once

namespace game::tutorial {

/// In their order. Each is named for what it waits for.
enum Step : int {
    AwaitOpening,
    AwaitSummonLine,
    AwaitSummon,
    AwaitManaLine,
    AwaitPickUpLine,
    AwaitPickUp,
    AwaitPutDown,
    AwaitRingLine,
    AwaitEnemyLine,
    AwaitSecondSummonLine,
    AwaitSecondSummon,
    AwaitMixLine,
    AwaitMixPanel,
    AwaitMix,
    AwaitChart,
    AwaitChartClosed,
    AwaitCrowdLine,
    AwaitSkill,
    AwaitItemLine,
    AwaitItem,
    AwaitLastLine,
};

enum Line : int {
    SummonLine = 1,
    ManaLine = 3,
    PickUpLine = 4,
    RingLine = 7,
    EnemyLine = 8,
    SecondSummonLine = 11,
    MixLine = 12,
    ChartLine = 13,
    CrowdLine = 14,
    ItemLine = 18,
    CoinLine = 19,
    CollectLine = 20,
    FriendsLine = 22,
    /// Each of the six friends counts as a line.
    LastLine = 28,
};

}  // namespace game::tutorial
