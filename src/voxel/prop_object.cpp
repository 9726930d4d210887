#include "voxel/prop_object.h"

#include "core/extensions.h"

namespace vorn {

void VornPropObject::SetPropData(const VornPropData& record) {
  vornPropData = record;
  object.SetLocalPose(record.position, Euler(Extensions::ToEulerAngles(ByteAngleFlag{record.rotation})),
                      Vec3(record.scale));
}

const VornPropData& VornPropObject::GetPropData() {
  vornPropData.position = object.Position();
  vornPropData.rotation = static_cast<uint8_t>(Extensions::ToByteAngles(object.EulerAngles()));
  vornPropData.scale = object.LocalScale().x;
  return vornPropData;
}

}  // namespace vorn
