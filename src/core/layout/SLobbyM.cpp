/*
 * Reads the stage size once from the device; later only the height can be replaced.
 */
#include "core/layout/SLobbyM.h"

SLobbyM::SLobbyM(Hub& hub)
    : stageWidth_(hub.platform().device().screenSize().width())
    , stageHeight_(hub.platform().device().screenSize().height())
{ }

void SLobbyM::setStageHeight(double height) { assign(stageHeight_, height, this, &SLobbyM::stageChanged); }
