#pragma once
// Slender-column check; copies carry every stored value.

class CLongColumn
{
public:
	CLongColumn() {}
	virtual ~CLongColumn() {}
	CLongColumn(const CLongColumn&) = default;
	CLongColumn& operator=(const CLongColumn&) = default;
};
