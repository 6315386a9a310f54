// A New reads its types into the memory of the set the previous New replaced: what the old set
// held must be gone from every table, as from a set made fresh.
#include "model/type_obsolete_list.h"
#include "model/type_tables.h"
#include "model/veiligheidtype.h"
#include "model/velmotype.h"

#include <gtest/gtest.h>

namespace velmo::model {
namespace {

TEST(TypeTablesReuse, AReusedSetHoldsNothingOfWhatTheReplacedSetHeld)
{
    TypeTables replaced = staged_type_tables();
    velmotype &zuded = (*replaced.velmotypen)[max_velmotypen];
    zuded.serienr = 7001;
    zuded.velmomaxbedrijfstemp = 90;
    zuded.laatstewijziging = QStringLiteral("2024-01-01");
    (*replaced.veiligheidtypen)[1].serienr = 33;
    (*replaced.veiligheidtypen)[1].omschr[1] = QStringLiteral("gG 63 A");
    replaced.velmotypen_obsolete->aantal = 2;
    replaced.velmotypen_obsolete->omschr[2][1] = QStringLiteral("withdrawn");
    replaced.veiligheidtypen_obsolete->getoond_geweest_aantal = 1;
    (*replaced.veiligheidtypen_user).user_soort[8] = 2;
    replaced.velmotypen_aantal = 12;
    replaced.veiligheidtypen_aantal = 4;
    const velmotype *memory = replaced.velmotypen->data();
    keep_replaced_type_tables(std::move(replaced));

    const TypeTables reused = staged_type_tables();
    EXPECT_EQ(reused.velmotypen->data(), memory);
    const velmotype &row = (*reused.velmotypen)[max_velmotypen];
    EXPECT_EQ(row.serienr, 0);
    EXPECT_EQ(row.velmomaxbedrijfstemp, 0);
    EXPECT_TRUE(row.laatstewijziging.isNull());
    EXPECT_EQ((*reused.veiligheidtypen)[1].serienr, 0);
    EXPECT_TRUE((*reused.veiligheidtypen)[1].omschr[1].isNull());
    EXPECT_EQ(reused.velmotypen_obsolete->aantal, 0);
    EXPECT_TRUE(reused.velmotypen_obsolete->omschr[2][1].isNull());
    EXPECT_EQ(reused.veiligheidtypen_obsolete->getoond_geweest_aantal, 0);
    EXPECT_EQ(reused.veiligheidtypen_user->user_soort[8], 0);
    EXPECT_EQ(reused.velmotypen_aantal, 0);
    EXPECT_EQ(reused.veiligheidtypen_aantal, 0);

    // Nothing is kept twice: the next set is a fresh one.
    const TypeTables fresh = staged_type_tables();
    EXPECT_NE(fresh.velmotypen->data(), memory);
}

}  // namespace
}  // namespace velmo::model
