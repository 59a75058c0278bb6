#pragma once

#include "platform/scene/component.h"

class Button;
class Image;

/// One of the local publisher's ads or dialogs. It ends with a yes or a no, and takes its object with it.
class PublisherCard : public Component {
 public:
  void Describe(Fields& fields) override;

  float seconds = 0;    ///< When above 0, the card ends by itself after this long, with a yes.
  Ref<Image> progress;  ///< Fills during those seconds.
  Ref<Button> yes;
  Ref<Button> no;
  Callback<bool> done;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void End(bool answer);

  float shownFor_ = 0;
};
