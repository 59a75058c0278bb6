#pragma once

#include "framework/ui/ui_manager.h"
#include "game/levels/vip_levels.h"

class Button;

struct VipStartScreenData {
  void Describe(Fields& fields);

  VipLevelType vipLevelType = VipLevelType::None;
  Ref<SceneObject> screen;
  Ref<Button> rvButton;
};

/// Offers the VIP who is waiting for a video, on a sub-screen of her own. Its object also needs a UI element.
class VipStartScreen : public KZ_UISystem_UIScreen {
 public:
  /// Paid into the wallet's cache at each press, whatever comes of the video.
  static constexpr int kCoinsPerPress = 100;

  static inline Signal<VipLevelType> SetWinScreenType;
  static inline Signal<> VipLevelAccepted;

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Throws `DataError` for a VIP who has no sub-screen.
  void OnSetScreenType(VipLevelType type);
  void OnRVButtonClicked();
  void DeactivateCurrentScreen();
  std::string GetAdsEventName() const;

  std::vector<VipStartScreenData> vipStartScreensData;
  std::optional<VipStartScreenData> CurrentStartScreen;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnScreenSet() override;
  void ReportImpression();
  void Activate(const VipStartScreenData& subScreen);
  void Deactivate(const VipStartScreenData& subScreen);
};
