// A zuded's fire and smoke class travels with the project: Save, New and Open give back the
// country, the answers, the class set by the user and the print choice.
#include "files/project_open.h"
#include "files/project_writer.h"
#include "files/project_fixture.h"
#include "model/data_model.h"
#include "services/startup_state.h"

#include <gtest/gtest.h>

namespace velmo::files {
namespace {

using FireClassFile = ProjectFileTest;

TEST_F(FireClassFile, SaveNewOpenKeepsTheClassification)
{
    services::versie_string = QStringLiteral("7.6.1-64");
    model::lijst210 &r = model::data_model().zlk_afgaand.brandklassen;
    r.is_vast_ingesteld = 1;
    r.ingestelde_klasse = QStringLiteral("Cca S2");
    r.land = 22;
    r.bron = 1;
    r.Bouwklasse = 0;
    r.Sonderbauten = 7;
    r.Weitere_Zuordnung = 0;
    r.vluchtweg = 1;
    r.Gebruiksfunctie = 12;
    r.Grenswaarden = 4;
    r.Vrijgesteld = 6;
    r.gebruikers = 3;
    r.bouwkundig = 1;
    r.bezetting = 1;
    r.brandgevaar = 2;
    r.aantalvelmos = 3;
    r.printen = true;
    const model::lijst210 saved = r;
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_NE(model::data_model().zlk_afgaand.brandklassen.ingestelde_klasse, saved.ingestelde_klasse);
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("project"), 0));
    }
    const model::lijst210 &read = model::data_model().zlk_afgaand.brandklassen;
    EXPECT_EQ(read.is_vast_ingesteld, saved.is_vast_ingesteld);
    EXPECT_EQ(read.ingestelde_klasse, saved.ingestelde_klasse);
    EXPECT_EQ(read.land, saved.land);
    EXPECT_EQ(read.bron, saved.bron);
    EXPECT_EQ(read.Bouwklasse, saved.Bouwklasse);
    EXPECT_EQ(read.Sonderbauten, saved.Sonderbauten);
    EXPECT_EQ(read.Weitere_Zuordnung, saved.Weitere_Zuordnung);
    EXPECT_EQ(read.vluchtweg, saved.vluchtweg);
    EXPECT_EQ(read.Gebruiksfunctie, saved.Gebruiksfunctie);
    EXPECT_EQ(read.Grenswaarden, saved.Grenswaarden);
    EXPECT_EQ(read.Vrijgesteld, saved.Vrijgesteld);
    EXPECT_EQ(read.gebruikers, saved.gebruikers);
    EXPECT_EQ(read.bouwkundig, saved.bouwkundig);
    EXPECT_EQ(read.bezetting, saved.bezetting);
    EXPECT_EQ(read.brandgevaar, saved.brandgevaar);
    EXPECT_EQ(read.aantalvelmos, saved.aantalvelmos);
    EXPECT_EQ(read.printen, saved.printen);
}

} // namespace
} // namespace velmo::files
