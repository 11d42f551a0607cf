#pragma once

// A banner view of the primary ad network: created once, then loaded, shown and hidden.
class AdBannerView {
public:
    AdBannerView() = default;
    AdBannerView(const AdBannerView&) = delete;
    AdBannerView& operator=(const AdBannerView&) = delete;
    virtual ~AdBannerView() = default;

    // Loads a banner with a plain request.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Frees the view; nothing is called on it afterwards.
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() const = 0;
};
