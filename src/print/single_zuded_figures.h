#pragma once
// The loss figures of the last single-zuded calculation that its records do not hold: the
// calculation leaves them here when it shows them, its report prints them.
#include "print/zuded_losses_block.h"

namespace velmo::print {

ZudedLossFigures &single_zuded_loss_figures();

} // namespace velmo::print
