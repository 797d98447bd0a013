// A button that shows a spinner in place of its content while what it started is under way.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>
#include <vector>

namespace plumerin {

class LoadingButton : public Component {
public:
    // `content`: the paths of what hides while loading, comma-separated; `indicator`: the path of the spinner.
    void Load(const TemplateAttributes& attributes);

    void SetLoading(bool isLoading);

private:
    std::vector<std::string> _objectsToDisableOnLoading;
    std::string _loadingIndicator;
};

}  // namespace plumerin
