#pragma once

namespace engine {

// The swing of a punch over normalised time: `vibrato` half-swings, the first one
// towards the punch; the swings back go `elasticity` (0..1) as far as the ones forward.
// The whole swing fades out linearly and is exactly 0 at both ends.
class PunchShape {
public:
    PunchShape(int vibrato, float elasticity);
    float At(float t) const;
    int Vibrato() const { return vibrato_; }
    float Elasticity() const { return elasticity_; }

private:
    int vibrato_;
    float elasticity_;
};

} // namespace engine
