#include "print/single_zuded_figures.h"

#include "platform/state_reset.h"

namespace velmo::print {

namespace {

ZudedLossFigures figures;

const platform::StateReset figures_reset{[] { figures = ZudedLossFigures{}; }};

} // namespace

ZudedLossFigures &single_zuded_loss_figures()
{
    return figures;
}

} // namespace velmo::print
