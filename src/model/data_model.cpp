#include "model/data_model.h"

#include "platform/worker_scope.h"

#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace velmo::model {

namespace {
std::unique_ptr<DataModel>& current_model()
{
    static std::unique_ptr<DataModel> model;
    return model;
}

// The memory of the model the last New replaced, its model already taken down: the next model
// is built there instead of in fresh memory that must be faulted in again. Poisoned for the
// address sanitizer while it waits, so that a use of the replaced model is still reported.
static_assert(alignof(DataModel) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the kept memory is plain operator new memory");

class ReplacedModelMemory {
public:
    ReplacedModelMemory() = default;
    ReplacedModelMemory(const ReplacedModelMemory&) = delete;
    ReplacedModelMemory& operator=(const ReplacedModelMemory&) = delete;
    ~ReplacedModelMemory() { ::operator delete(take()); }

    void keep(std::unique_ptr<DataModel> replaced)
    {
        if (!replaced)
            return;
        DataModel* model = replaced.release();
        std::destroy_at(model);
        const std::lock_guard lock(mutex);
        ::operator delete(memory);
        memory = model;
        ASAN_POISON_MEMORY_REGION(memory, sizeof(DataModel));
    }
    // The kept memory, or null; the caller owns it.
    void* take()
    {
        const std::lock_guard lock(mutex);
        void* taken = std::exchange(memory, nullptr);
        if (taken)
            ASAN_UNPOISON_MEMORY_REGION(taken, sizeof(DataModel));
        return taken;
    }

private:
    std::mutex mutex;
    void* memory = nullptr;
};

ReplacedModelMemory& replaced_model_memory()
{
    static ReplacedModelMemory memory;
    return memory;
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
    if (!eigen)
        eigen = std::make_unique<lijst_kortsluitstroom>();
    return *eigen;
}

const DataModel* installed_data_model()
{
    return current_model().get();
}

std::unique_ptr<DataModel> make_data_model()
{
    if (void* memory = replaced_model_memory().take())
        return std::unique_ptr<DataModel>(::new (memory) DataModel());
    return std::make_unique<DataModel>();
}

void keep_replaced_data_model(std::unique_ptr<DataModel> replaced)
{
    replaced_model_memory().keep(std::move(replaced));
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
