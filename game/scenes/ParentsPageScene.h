#pragma once

// "ParentsPage": rating, the publisher's apps, its social page, mail, and the privacy policy.
class ParentsPageScene final {
public:
    static void Build();
};
