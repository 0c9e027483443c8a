/*
 * Rewrites the label from PlayerStatus::money on each call, changed or not.
 */
#include "shops/WalletDisplay.h"

#include <string>

#include "player/PlayerStatus.h"

void WalletDisplay::Show() {
    if (moneyText) moneyText->text = std::to_string(PlayerStatus::money);
}
