// The statistics screen "statistics": the daily streak over every order on a card, beside the
// table of each order's figures in landscape and above it in portrait, all in a view that scrolls
// when it does not fit; a back button to the start screen.
#pragma once

namespace scenes {

void registerStatisticsScene();

}  // namespace scenes
