#pragma once
// What a trunk print decides before it prints and the contents page it starts with, for the AC
// and the DC trunk records alike (`Trunk` is the record type).
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "print/report_contents.h"

#include <QString>

#include <functional>

namespace velmo::trunk {

// What the rows of the trunk to print say.
struct TrunkPrintRijen {
    bool branchomschr = false; // a segment with a length has a description: descriptions print
    bool subs = false;         // a branch feeds a linked sub-trunk
    bool lengte = false;       // a branch has a length
};
template <typename Trunk>
TrunkPrintRijen trunk_print_rijen(const Trunk &T);

// The two warnings, in the print language: the allowed voltage drops of trunk and branches
// together above 5 %, and a supply whose short-circuit power is not given. They only inform.
void trunk_print_waarschuwingen(const TrunkPrintRijen &rijen, double dumax_trunk, double dumax_branch,
                                model::SupplyKind voeding);

// The contents page of trunk `T` (its supply in `B`): the main trunk and each linked sub-trunk of
// `trunks` with the feed at its branch; without `voedingswaarden` (a calculation that gives no
// short-circuit current or voltage drop at the branch points) "-" stands for them.
template <typename Trunk>
print::ReportContents trunk_inhoud(const Trunk &T, const model::lijst1 &B, const model::RowArray<Trunk> &trunks,
                                   bool branchomschr, bool voedingswaarden = true);

// The title of each part: the main trunk's ("Main trunk" when sub-trunks follow, else the print
// description) and sub-trunk `s`'s (its number, with its description when descriptions print).
QString trunk_hoofd_titel(bool subs);
QString trunk_sub_titel(int s, const QString &omschrijving, bool branchomschr);

// The document of trunk `n` of `trunks` on the open report printer: the contents page when
// sub-trunks are linked, the main trunk's part, each linked sub-trunk's part on a new page, note
// pad 1 when the print job asks for it, the footer. `deel(v, titel)` prints the part of trunk v
// (after `voeding(s, N)` has copied the feed at branch N into sub-trunk s).
template <typename Trunk>
void print_trunk_document(int n, const model::RowArray<Trunk> &trunks, const model::lijst1 &B, const TrunkPrintRijen &rijen,
                          const std::function<void(int s, int N)> &voeding,
                          const std::function<void(int v, const QString &titel)> &deel, bool voedingswaarden = true);

} // namespace velmo::trunk
