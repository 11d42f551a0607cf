#pragma once

#include <optional>
#include <string>

// A full-screen advert of the primary ad network that has finished loading.
class PrimaryInterstitialAd {
public:
    PrimaryInterstitialAd() = default;
    PrimaryInterstitialAd(const PrimaryInterstitialAd&) = delete;
    PrimaryInterstitialAd& operator=(const PrimaryInterstitialAd&) = delete;
    virtual ~PrimaryInterstitialAd() = default;

    // False once shown or expired.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // What the network reports about the response that filled it, when it reports anything.
    virtual std::optional<std::string> GetResponseInfo() const = 0;
};
