// A ring trunk is fed from both ends: its second pass sizes the mirrored trunk, fed through
// the closing segment 56, and the two passes are merged. The AC and the DC trunk alike.
#include "trunk/trunk_run.h"

#include "model/data_model.h"
#include "model/trunk_records.h"

#include <utility>

namespace velmo::trunk {

template <class Trunk>
void switch_ring_rijen(Trunk &t)
{
    const int n = t.aantal_aftakkingen;
    // Branch w of one pass is branch n + 1 - w of the other.
    for (int i = 1; i <= n / 2; ++i) {
        const int j = n + 1 - i;
        std::swap(t.sub_lengte[i], t.sub_lengte[j]);
        std::swap(t.sub_kw[i], t.sub_kw[j]);
        std::swap(t.sub_circuit[i], t.sub_circuit[j]);
        std::swap(t.sub_fuse_plus[i], t.sub_fuse_plus[j]);
    }
    // Seen from the other end the first segment is the closing one, and segment j runs between
    // the branches that segment n + 2 - j joins: segment 1 and 56 change places, and so do
    // segments j and n + 2 - j.
    std::swap(t.main_lengte[1], t.main_lengte[56]);
    for (int j = 2; j < n + 2 - j; ++j)
        std::swap(t.main_lengte[j], t.main_lengte[n + 2 - j]);
}

void switch_ring(int v) { switch_ring_rijen(model::data_model().trunk[v]); }

template void switch_ring_rijen(model::lijst41 &);
template void switch_ring_rijen(model::lijst21 &);

template <class Trunk>
void ring_samenvoegen(Trunk &t, const model::PArray<QString, 1, 60> *kriterium_pass2)
{
    const int n = t.aantal_aftakkingen;
    auto &par = t.main_parallel;
    auto &size = t.main_doorsnedenr;
    // Pass 2's segment 1 is the closing segment, its segment j segment n + 2 - j.
    const auto kriterium2 = [&](int i) {
        return kriterium_pass2 == nullptr ? t.main_kriterium_keuze[i] : (*kriterium_pass2)[i == 56 ? 1 : n + 2 - i];
    };
    // Pass 2 back in the order of pass 1 (an odd count's middle stays).
    for (int i = 1; i <= n / 2; ++i) {
        std::swap(par[2][i], par[2][n + 1 - i]);
        std::swap(size[2][i], size[2][n + 1 - i]);
    }
    for (int i = n + 1; i >= 2; --i) {
        par[2][i] = par[2][i - 1];
        size[2][i] = size[2][i - 1];
    }
    par[1][56] = par[2][n + 1];
    size[1][56] = size[2][n + 1];
    t.main_kriterium_keuze[56] = kriterium2(56);
    par[2][1] = 1;
    size[2][1] = 1;
    for (int i = 1; i <= n; ++i) {
        // Segment 1 carries nothing in pass 2: it keeps pass 1's size and criterion.
        if (i >= 2 && (par[2][i] > par[1][i] || (par[2][i] == par[1][i] && size[2][i] > size[1][i])))
            t.main_kriterium_keuze[i] = kriterium2(i);
        if (par[1][i] == par[2][i]) {
            size[1][i] = size[2][i] = std::max(size[1][i], size[2][i]);
        } else if (par[2][i] > par[1][i]) {
            par[1][i] = par[2][i];
            size[1][i] = size[2][i];
        } else {
            par[2][i] = par[1][i];
            size[2][i] = size[1][i];
        }
    }
}

template void ring_samenvoegen(model::lijst41 &, const model::PArray<QString, 1, 60> *);
template void ring_samenvoegen(model::lijst21 &, const model::PArray<QString, 1, 60> *);

} // namespace velmo::trunk
