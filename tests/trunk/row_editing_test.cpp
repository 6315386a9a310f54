// Copying down, shifting and inserting or deleting rows of a trunk, on the record alone: what
// moves, what stays, and the refusals where data would fall off the end of a column.
#include "trunk/row_editing.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::trunk {
namespace {

std::unique_ptr<model::lijst41> lege_trunk() { return std::make_unique<model::lijst41>(); }

TEST(RowEditing, CopyDownCopiesRowROntoTheRowBelowOnlyForRows1To54)
{
    struct Geval {
        KopieKolom kolom;
        int r;
        bool gedaan;
    };
    const Geval gevallen[] = {
        {KopieKolom::sub_kw, 3, true},        {KopieKolom::sub_kw, 54, true},       {KopieKolom::sub_kw, 55, false},
        {KopieKolom::main_lengte, 54, true},  {KopieKolom::main_lengte, 55, false}, {KopieKolom::sub_lengte, -1, false},
        {KopieKolom::sub_circuit, 1, true},   {KopieKolom::sub_fuse_plus, 10, true}, {KopieKolom::sub_fuse_plus, 0, false},
    };
    for (const Geval &g : gevallen) {
        auto t = lege_trunk();
        for (int n = 1; n <= 56; ++n) {
            t->sub_kw[n] = n;
            t->main_lengte[n] = 10 * n;
            t->sub_lengte[n] = 100 * n;
            t->sub_circuit[n] = n;
            t->sub_fuse_plus[n] = n;
        }
        const auto before = *t;
        EXPECT_EQ(kopieer_omlaag(*t, g.kolom, g.r), g.gedaan) << int(g.kolom) << " row " << g.r;
        const int doel = g.gedaan ? g.r + 1 : 0;
        for (int n = 1; n <= 56; ++n) {
            const bool gekopieerd = n == doel;
            EXPECT_EQ(t->sub_kw[n], gekopieerd && g.kolom == KopieKolom::sub_kw ? before.sub_kw[g.r] : before.sub_kw[n]) << n;
            EXPECT_EQ(t->main_lengte[n], gekopieerd && g.kolom == KopieKolom::main_lengte ? before.main_lengte[g.r] : before.main_lengte[n]) << n;
            EXPECT_EQ(t->sub_lengte[n], before.sub_lengte[n]) << n;
            EXPECT_EQ(t->sub_circuit[n], gekopieerd && g.kolom == KopieKolom::sub_circuit ? before.sub_circuit[g.r] : before.sub_circuit[n]) << n;
            EXPECT_EQ(t->sub_fuse_plus[n], gekopieerd && g.kolom == KopieKolom::sub_fuse_plus ? before.sub_fuse_plus[g.r] : before.sub_fuse_plus[n]) << n;
        }
    }
}

TEST(RowEditing, DescriptionCopyRaisesTheLastNumberOrLetter)
{
    struct Geval {
        const char *voor, *na;
    };
    const Geval gevallen[] = {{"Pomp 1", "Pomp 2"}, {"Lamp 09", "Lamp 10"}, {"K0099", "K0100"}, {"L999", "L1000"},
                              {"Kast A", "Kast B"}, {"Kast Z", "Kast _"}, {"Pomp (reserve)", "Pomp (reserve_"}, {"", ""}};
    for (const Geval &g : gevallen) {
        auto t = lege_trunk();
        t->sub_omschr[3] = QString::fromUtf8(g.voor);
        t->sub_omschr[4] = QStringLiteral("old");
        EXPECT_TRUE(kopieer_omschrijving_omlaag(*t, 3));
        EXPECT_EQ(t->sub_omschr[4], QString::fromUtf8(g.na)) << g.voor;
        EXPECT_EQ(t->sub_omschr[3], QString::fromUtf8(g.voor));
    }
    // Repeated presses number a run of rows; row 55 is the last one filled.
    auto t = lege_trunk();
    t->sub_omschr[3] = QStringLiteral("Verlichting 7");
    for (int r = 3; r <= 5; ++r)
        kopieer_omschrijving_omlaag(*t, r);
    EXPECT_EQ(t->sub_omschr[6], QStringLiteral("Verlichting 10"));
    EXPECT_FALSE(kopieer_omschrijving_omlaag(*t, 55));
    EXPECT_FALSE(kopieer_omschrijving_omlaag(*t, 0));
}

TEST(RowEditing, SegmentLengthsShiftFromTheRememberedRow)
{
    auto t = lege_trunk();
    for (int n = 1; n <= 5; ++n)
        t->main_lengte[n] = 10 * n;
    t->main_lengte[55] = 7;
    EXPECT_EQ(schuif_main_lengte(*t, 4, true).uitkomst, RijBewerking::gedaan);
    const double na_omhoog[] = {10, 20, 40, 50, 0};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(t->main_lengte[n], na_omhoog[n - 1]) << n;
    EXPECT_EQ(t->main_lengte[54], 7);
    EXPECT_EQ(t->main_lengte[55], 0);
    EXPECT_EQ(schuif_main_lengte(*t, 1, true).uitkomst, RijBewerking::niets);

    EXPECT_EQ(schuif_main_lengte(*t, 2, false).uitkomst, RijBewerking::gedaan);
    const double na_omlaag[] = {10, 0, 20, 40, 50};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(t->main_lengte[n], na_omlaag[n - 1]) << n;
    EXPECT_EQ(t->main_lengte[55], 7);
    EXPECT_EQ(t->main_lengte[56], 0);

    // The ring's closing segment would be lost: refused, nothing moves.
    t->main_lengte[56] = 33;
    const auto before = *t;
    const RijBewerking geweigerd = schuif_main_lengte(*t, 2, false);
    EXPECT_EQ(geweigerd.uitkomst, RijBewerking::geweigerd);
    EXPECT_EQ(geweigerd.rij, 56);
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(t->main_lengte[n], before.main_lengte[n]) << n;
}

TEST(RowEditing, DescriptionsShiftAndRefuseToLoseDescription56)
{
    auto t = lege_trunk();
    for (int n = 0; n <= 55; ++n)
        t->sub_omschr[n] = QString::number(n);
    EXPECT_EQ(schuif_omschrijvingen(*t, 0, false).uitkomst, RijBewerking::gedaan);
    EXPECT_EQ(t->sub_omschr[0], QString());
    EXPECT_EQ(t->sub_omschr[1], QStringLiteral("0"));
    EXPECT_EQ(t->sub_omschr[56], QStringLiteral("55"));
    const RijBewerking geweigerd = schuif_omschrijvingen(*t, 10, false);
    EXPECT_EQ(geweigerd.uitkomst, RijBewerking::geweigerd);
    EXPECT_EQ(geweigerd.rij, 56);
    EXPECT_EQ(t->sub_omschr[10], QStringLiteral("9"));

    EXPECT_EQ(schuif_omschrijvingen(*t, 55, true).uitkomst, RijBewerking::gedaan);
    EXPECT_EQ(t->sub_omschr[54], QStringLiteral("54"));
    EXPECT_EQ(t->sub_omschr[55], QString());
    EXPECT_EQ(t->sub_omschr[56], QStringLiteral("55"));
    EXPECT_EQ(schuif_omschrijvingen(*t, 1, true).uitkomst, RijBewerking::niets);
    EXPECT_EQ(schuif_omschrijvingen(*t, 56, true).uitkomst, RijBewerking::niets);
}

// Ten branches, a sub-trunk on row 5 and a phase restart on row 7: inserting at row 3 moves
// rows 3..10 to 4..11 with all they hold and leaves row 3 empty; deleting row 3 undoes it.
TEST(RowEditing, InsertAndDeleteMoveWholeRowsWithTheirRestartAndLink)
{
    auto t = lege_trunk();
    for (int n = 1; n <= 10; ++n) {
        t->sub_kw[n] = n;
        t->main_lengte[n] = 10 + n;
        t->sub_lengte[n] = 20 + n;
        t->sub_omschr[n] = QStringLiteral("Lamp %1").arg(n);
        t->sub_fuse_plus[n] = n % 3;
        t->sub_circuit[n] = 51;
        t->sub_doorsnedenr[n] = 4;
    }
    t->sub_circuit[5] = 66;
    t->sub_stamvelmonr_aftakking[5] = 12;
    t->sub_restartL123[7] = true;
    t->main_lengte[56] = 40;
    const auto before = *t;

    ASSERT_EQ(aftakkingtussenvoegen(*t, 3).uitkomst, RijBewerking::gedaan);
    for (int n = 3; n <= 10; ++n) {
        EXPECT_EQ(t->sub_kw[n + 1], before.sub_kw[n]) << n;
        EXPECT_EQ(t->main_lengte[n + 1], before.main_lengte[n]) << n;
        EXPECT_EQ(t->sub_lengte[n + 1], before.sub_lengte[n]) << n;
        EXPECT_EQ(t->sub_omschr[n + 1], before.sub_omschr[n]) << n;
        EXPECT_EQ(t->sub_fuse_plus[n + 1], before.sub_fuse_plus[n]) << n;
        EXPECT_EQ(t->sub_circuit[n + 1], before.sub_circuit[n]) << n;
    }
    EXPECT_EQ(t->sub_stamvelmonr_aftakking[6], 12);
    EXPECT_TRUE(t->sub_restartL123[8]);
    EXPECT_FALSE(t->sub_restartL123[7]);
    EXPECT_EQ(t->sub_kw[3], 0);
    EXPECT_EQ(t->main_lengte[3], 0);
    EXPECT_EQ(t->sub_omschr[3], QString());
    EXPECT_EQ(t->sub_circuit[3], 0);
    EXPECT_EQ(t->sub_doorsnedenr[3], 0);
    EXPECT_EQ(t->main_lengte[56], 40) << "the closing segment never moves";

    ASSERT_EQ(aftakkingverwijderen(*t, 3).uitkomst, RijBewerking::gedaan);
    for (int n = 1; n <= 55; ++n) {
        EXPECT_EQ(t->sub_kw[n], before.sub_kw[n]) << n;
        EXPECT_EQ(t->main_lengte[n], before.main_lengte[n]) << n;
        EXPECT_EQ(t->sub_omschr[n], before.sub_omschr[n]) << n;
        EXPECT_EQ(t->sub_stamvelmonr_aftakking[n], before.sub_stamvelmonr_aftakking[n]) << n;
        EXPECT_EQ(t->sub_restartL123[n], before.sub_restartL123[n]) << n;
    }
    EXPECT_EQ(aftakkingtussenvoegen(*t, 0).uitkomst, RijBewerking::niets);
    EXPECT_EQ(aftakkingverwijderen(*t, 56).uitkomst, RijBewerking::niets);
}

TEST(RowEditing, InsertIsRefusedWhenRow55HoldsData)
{
    using Zet = void (*)(model::lijst41 &);
    const Zet gegevens[] = {
        [](model::lijst41 &t) { t.sub_kw[55] = 1.5; },
        [](model::lijst41 &t) { t.main_lengte[55] = 12; },
        [](model::lijst41 &t) { t.sub_lengte[55] = 3; },
        [](model::lijst41 &t) { t.sub_omschr[55] = QStringLiteral("Kast A"); },
        [](model::lijst41 &t) {
            t.sub_circuit[55] = 66;
            t.sub_stamvelmonr_aftakking[55] = 4;
        },
    };
    for (const Zet zet : gegevens) {
        auto t = lege_trunk();
        t->sub_kw[1] = 2;
        zet(*t);
        const auto before = *t;
        const RijBewerking uitkomst = aftakkingtussenvoegen(*t, 1);
        EXPECT_EQ(uitkomst.uitkomst, RijBewerking::geweigerd);
        EXPECT_EQ(uitkomst.rij, 55);
        EXPECT_EQ(t->sub_kw[1], 2);
        EXPECT_EQ(t->sub_kw[55], before.sub_kw[55]);
        EXPECT_EQ(t->sub_omschr[55], before.sub_omschr[55]);
    }
    // A blank description is no data: row 55 empties as the row below the insertion.
    auto t = lege_trunk();
    t->sub_omschr[55] = QStringLiteral(" ");
    EXPECT_EQ(aftakkingtussenvoegen(*t, 55).uitkomst, RijBewerking::gedaan);
    EXPECT_EQ(t->sub_omschr[55], QString());
}

// The DC record is edited by the same functions: an insertion at row 55 only empties row 55,
// deleting row 1 moves every row up with its sub-trunk link, rows 0 and 56 change nothing, and a
// used row 55 or closing-segment length is refused as on the AC record.
TEST(RowEditing, TheDcRecordMovesAndRefusesAsTheAcRecord)
{
    auto t = std::make_unique<model::lijst21>();
    for (int n = 1; n <= 54; ++n) {
        t->sub_kw[n] = n;
        t->main_lengte[n] = 10 + n;
    }
    t->sub_circuit[7] = 66;
    t->sub_stamvelmonr_aftakking[7] = 3;
    t->sub_doorsnedenr[30] = 5;
    const auto voor = *t;
    for (int buiten : {0, 56}) {
        EXPECT_EQ(aftakkingtussenvoegen(*t, buiten).uitkomst, RijBewerking::niets);
        EXPECT_EQ(aftakkingverwijderen(*t, buiten).uitkomst, RijBewerking::niets);
    }
    EXPECT_EQ(t->sub_kw[1], 1);
    EXPECT_EQ(aftakkingverwijderen(*t, 1).uitkomst, RijBewerking::gedaan);
    for (int n = 1; n <= 53; ++n)
        EXPECT_EQ(t->sub_kw[n], voor.sub_kw[n + 1]) << n;
    EXPECT_EQ(t->sub_stamvelmonr_aftakking[6], 3);
    EXPECT_EQ(t->sub_circuit[6], 66);
    EXPECT_EQ(t->sub_doorsnedenr[30], 5) << "results stay at their row numbers";
    EXPECT_EQ(t->sub_kw[55], 0);
    EXPECT_EQ(aftakkingtussenvoegen(*t, 1).uitkomst, RijBewerking::gedaan);
    for (int n = 2; n <= 54; ++n)
        EXPECT_EQ(t->sub_kw[n], voor.sub_kw[n]) << n;
    EXPECT_EQ(t->sub_kw[1], 0);
    EXPECT_EQ(t->main_lengte[1], 0);

    t->sub_kw[55] = 2;
    EXPECT_EQ(aftakkingtussenvoegen(*t, 55).rij, 55);
    EXPECT_EQ(t->sub_kw[55], 2);
    t->sub_kw[55] = 0;
    t->sub_omschr[55] = QStringLiteral("Kast 55");
    EXPECT_EQ(aftakkingtussenvoegen(*t, 55).uitkomst, RijBewerking::geweigerd);
    t->sub_omschr[55].clear();
    t->main_lengte[55] = 4;
    t->sub_kw[55] = 0;
    ASSERT_EQ(aftakkingverwijderen(*t, 55).uitkomst, RijBewerking::gedaan);
    EXPECT_EQ(t->main_lengte[55], 0) << "deleting row 55 only empties it";
    EXPECT_EQ(t->main_lengte[54], voor.main_lengte[54]);

    t->main_lengte[56] = 9;
    EXPECT_EQ(schuif_main_lengte(*t, 3, false).rij, 56);
    EXPECT_EQ(t->main_lengte[56], 9);
    t->sub_omschr[5] = QStringLiteral("Groep 0099");
    ASSERT_TRUE(kopieer_omschrijving_omlaag(*t, 5));
    EXPECT_EQ(t->sub_omschr[6], QStringLiteral("Groep 0100"));
}

} // namespace
} // namespace velmo::trunk
