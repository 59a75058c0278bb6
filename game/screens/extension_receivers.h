#pragma once

// The bars of strips and of single pieces are of one class, so each receiver hears both: it must be enabled only while
// its own step is waiting for a pick.

#include "game/screens/choose_bar.h"

class Tool_AdderTweezer;

/// Sends the adder tweezers in with the strip that is picked. It takes one pick, and then disables itself.
class EyelashChooseObjectReceiver : public ChooseObjectReceiver<EyelashUIChooseBarControl> {
 public:
  static constexpr const char* kBar = "LongEyelashBar";
  /// The bar, and the reminder of what the client wants.
  static void HideChoice();

  void Describe(Fields& fields) override;
  void OnObjectSelected(int id) override;
  /// Picks without the bar.
  void SelectObject(int id) { OnObjectSelected(id); }
  /// Null when no strip has that index.
  std::shared_ptr<const ExtensionUpgradeType> GetUpgrade(int id) const;

  std::vector<std::shared_ptr<const ExtensionUpgradeType>> extensionUpgradeType;
  Ref<Tool_AdderTweezer> adderTweezer;
};

/// Sends the ring to the glue with the piece that is picked.
class EyelashPieceChooseObjectReceiver : public ChooseObjectReceiver<EyelashUIChooseBarControl> {
 public:
  static constexpr const char* kBar = "EyelashPieceBar";

  void OnObjectSelected(int id) override;
};
