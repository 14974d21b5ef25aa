// How a photo gets from the picture cache into a profile. Profile's own helper.
#pragma once

#include <string>

#include "ui/profile/profile.h"

namespace rivelane {

void SetPhoto(Profile::Data& data, const std::string& url);
void SetPhotoAfterAWhile(Profile::Data& data, const std::string& url);

}  // namespace rivelane
