#pragma once

#include <string>

namespace vorn {

/// What the operator decides. Each field is a key of the settings file and an option of the command line, bound in
/// app/options.cpp. Addresses have no trailing slash.
struct BuildSettings {
  // The back end. With no `apiHost`, the game uses the local server of its data folder.
  std::string apiHost;
  std::string apiHostv2;
  std::string authHost;
  std::string internalHost;
  std::string streamingAssetsPath;
  /// The administration key, enciphered with the pass phrase.
  std::string secretKey;
  std::string passPhrase = "brosquel586";
  /// A private certificate authority to trust.
  std::string caFile;
  /// The catalogue's ids of the two pets that can be adopted.
  std::string dogProductId = "product-pet-dog";
  std::string catProductId = "product-pet-cat";

  // The room service.
  std::string roomHost;
  int roomPort = 0;

  /// The web site, under which lie the pages that the game opens.
  std::string siteUrl;
  /// Where a newer build is to be had; without it, the web site.
  std::string storeUrl;

  /// This build's number, which the back end may find too old.
  int bundleVersionCode = 1;
  /// The back end's ids of the two cities.
  std::string seoulZoneId = "zone-seoul";
  std::string busanZoneId = "zone-busan";
};

inline BuildSettings buildSettings;

}  // namespace vorn
