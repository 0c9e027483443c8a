#pragma once
// The video site's manager. Its channel-wide statics outlive a scene reload and are replaced at every load.

class ZodadivoManager {
public:
    static int fansCount;
    static int days;
    static int incomeSoFar;
};
