#include "model/data_model.h"

#include "platform/worker_scope.h"

#include <cstdint>
#include <utility>

namespace velmo::model {

namespace {
std::unique_ptr<DataModel>& current_model()
{
    static std::unique_ptr<DataModel> model;
    return model;
}
}  // namespace

// Out of line, so that building a model does not zero 150 MB first and then construct it.
DataModel::DataModel() = default;
DataModel::DataModel(const DataModel&) = default;
DataModel::~DataModel() = default;

DataModel& data_model()
{
    auto& model = current_model();
    if (!model)
        model = make_data_model();
    return *model;
}

lijst_kortsluitstroom& kortsluitstroom_werkcurve()
{
    if (!platform::in_pool_worker())
        return data_model().kortsluitstroom_0_5sec;
    thread_local std::unique_ptr<lijst_kortsluitstroom> eigen;
    thread_local std::uint64_t batch = 0;
    if (!eigen || batch != platform::pool_batch()) {
        // Each batch starts from the model's curve, whatever an earlier batch left here.
        batch = platform::pool_batch();
        eigen = std::make_unique<lijst_kortsluitstroom>(std::as_const(data_model()).kortsluitstroom_0_5sec);
    }
    return *eigen;
}

const DataModel* installed_data_model()
{
    return current_model().get();
}

std::unique_ptr<DataModel> make_data_model()
{
    return std::make_unique<DataModel>();
}

std::unique_ptr<DataModel> install_data_model(std::unique_ptr<DataModel> model)
{
    auto& current = current_model();
    std::swap(current, model);
    return model;
}

std::unique_ptr<DataModel> clone_data_model(const DataModel& model)
{
    return std::unique_ptr<DataModel>(new DataModel(model));
}

}  // namespace velmo::model
