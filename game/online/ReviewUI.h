#pragma once
// The store review question, asked once in the life of an installation: 3 s
// after the menu starts following the end of the first chapter.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneRules.h"

namespace game {

class ReviewUI : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ReviewUI> reviewUIInstance{
        "ReviewUI", "More than one instance of reviewUIInstance found!"};
    static constexpr float kShowDelay = 3;
    // The chapter the first chapter's end opens, as ChangeChapter.reviewStart
    // reports it; consumed when the question is scheduled.
    static constexpr int kAfterFirstChapter = 2;

    // 1 once the question has been scheduled; saved with the menu's script data.
    static inline int reviewAskDone = 0;
    EQ_CLASS_VALUES(ReviewUI, reviewAskDone)

    eng::Ref<eng::SceneObject> reviewObject;  // the panel, shown by scaling it up
    eng::Ref<eng::SceneObject> background;    // blocks the menu behind it
    EQ_FIELDS(ReviewUI, reviewObject, background)
    static void describeRules(eng::Rules<ReviewUI>& rules) {
        rules.required("reviewObject", &ReviewUI::reviewObject, "set it to the review question panel");
    }

    void setUp() override { reviewUIInstance.claim(*this); }
    void start() override;
    EQ_OPERATIONS(ReviewUI, ReviewButton, RateButton, LaterButton)

    void ReviewButton();
    void RateButton();
    void LaterButton();

private:
    eng::Routine ShowReview();
};

}  // namespace game
