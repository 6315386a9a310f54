// A New builds its model in the memory of the model the previous New replaced: nothing of the
// replaced model may be left in the new one, which is as a model built in fresh memory.
#include "model/data_model.h"

#include <gtest/gtest.h>

namespace velmo::model {
namespace {

TEST(DataModelReuse, AModelBuiltInReplacedMemoryHoldsNothingOfTheReplacedModel)
{
    std::unique_ptr<DataModel> replaced = make_data_model();
    replaced->basis_geg_afgaand.Unet = 690;
    replaced->basis_geg_afgaand.tag_nr = QStringLiteral("P-101 pump");
    replaced->zlk_afgaand.lengte = 123.25;
    replaced->zlk_trunk[7].lengte = 66;
    replaced->tabel_paramsets_omschr[5] = QStringLiteral("lighting set");
    const DataModel *memory = replaced.get();
    keep_replaced_data_model(std::move(replaced));

    const std::unique_ptr<DataModel> reused = make_data_model();
    const std::unique_ptr<DataModel> fresh = make_data_model();
    EXPECT_EQ(reused.get(), memory);
    EXPECT_NE(fresh.get(), memory);
    EXPECT_EQ(reused->basis_geg_afgaand.Unet, fresh->basis_geg_afgaand.Unet);
    EXPECT_EQ(reused->basis_geg_afgaand.tag_nr, fresh->basis_geg_afgaand.tag_nr);
    EXPECT_EQ(reused->zlk_afgaand.lengte, fresh->zlk_afgaand.lengte);
    EXPECT_EQ(std::as_const(reused->zlk_trunk)[7].lengte, std::as_const(fresh->zlk_trunk)[7].lengte);
    EXPECT_EQ(reused->tabel_paramsets_omschr[5], fresh->tabel_paramsets_omschr[5]);
}

}  // namespace
}  // namespace velmo::model
