// The rotating-frame velocity fields, where the program is started with their option.
autoPtr<rotatingVelocityFields> rotatingFields;
if (args.found(rotatingVelocityFields::optionName))
{
    rotatingFields.reset(new rotatingVelocityFields(U, MRF));
}
