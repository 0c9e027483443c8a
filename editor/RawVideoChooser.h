#pragma once
// Who takes a raw video picked in Lr's second list (the video site). An interface, so that the editor
// does not stand on the site that stands on it.
class RawVideoChooser {
public:
    virtual ~RawVideoChooser() = default;
    virtual void ChooseRawVideo(int rawVideoID) = 0;
};
