/*
 * Runs queued loading steps in order, pairing the work of each with a bar animation and waiting
 * for both before the next begins. The context carries the current step's texts and whatever one
 * step leaves for a later one. A failure is logged with the step's description and thrown on to
 * the caller.
 */
#include "core/loading/LoadingPipeline.h"

#include <exception>

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::core {

using hw::platform::Format;
using hw::platform::Log;
using hw::platform::Task;

LoadingPipeline& LoadingPipeline::AddStep(std::shared_ptr<ILoadingStep> step) {
    // A null step is dropped without a message, so StepCount can be lower than the number of
    // calls.
    if (step) steps_.push_back(std::move(step));
    return *this;
}

namespace {

// An exception_ptr can't be inspected directly, so it is rethrown here to reach its message.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

Task<> LoadingPipeline::ExecuteAllAsync(LoadingContext& context) {
    Log::Info(Format("Starting Loading Pipeline with {0} steps.", static_cast<int>(steps_.size())));
    while (!steps_.empty()) {
        context.CurrentStepDescription.clear();
        context.CurrentStepTypeName.clear();
        std::shared_ptr<ILoadingStep> step = steps_.front();
        // Steps leave the queue before they run, so a pipeline serves one run; after a failure the
        // later steps are still queued.
        steps_.pop_front();
        std::string description = step->Description();
        context.CurrentStepDescription = description;
        context.CurrentStepTypeName = step->TypeName();
        Log::Info("[Loading] Start: " + description);

        std::exception_ptr failure;
        try {
            // The step runs up to its first wait before its target is read, as the bar's animation starts.
            Task<> work = step->ExecuteAsync(context);
            work.Start();
            // Read once and kept, because a step may draw a new random target on every read.
            float target = step->TargetProgress();
            float duration = step->MinDuration();
            Task<> bar = view_ ? view_->AnimateProgressAsync(target, duration)
                               : hw::platform::Delay(duration, hw::platform::DelayType::Scaled);
            std::vector<Task<>> both;
            both.push_back(std::move(work));
            both.push_back(std::move(bar));
            // With a 0.5 s minimum, 0.1 s of work still takes about 0.5 s, while 2 s of work takes
            // 2 s.
            co_await hw::platform::WhenAll(std::move(both));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Log::Error(Format("[Loading] Error at step '{0}': {1}", description, Describe(failure)));
            std::rethrow_exception(failure);
        }
    }
    Log::Info("[Loading] Pipeline Finished.");
}

}  // namespace hw::core
