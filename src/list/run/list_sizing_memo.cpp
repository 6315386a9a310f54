#include "list/run/list_sizing_memo.h"

#include <atomic>

namespace velmo::list {

namespace {
std::atomic<MaatGeheugen *> geinstalleerd{nullptr};
}  // namespace

void zet_maat_geheugen(MaatGeheugen *geheugen) { geinstalleerd = geheugen; }
MaatGeheugen *maat_geheugen() { return geinstalleerd.load(std::memory_order_acquire); }

}  // namespace velmo::list
