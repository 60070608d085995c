#pragma once
// What the design basics step asks of its member-settings page (12095):
// whether a grade was changed on it since the step last saved, and the two
// all-bolts buttons of the step's bottom row.

class IDesignMemberHooks
{
public:
	virtual ~IDesignMemberHooks() = default;
	virtual int IsSteelGradeChanged() const = 0;
	virtual void SetSteelGradeChanged(int bChanged) = 0;
	// Every bolt row of the member table takes the grade ("F10T", "F13T")
	// and the page saves.
	virtual void SetAllBoltGrade(const char* szGrade) = 0;
};
