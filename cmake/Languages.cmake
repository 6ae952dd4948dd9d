# Language files (*.PLC) are copied next to the executable.
