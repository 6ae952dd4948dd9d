# The help file Velmoraq.HLP is generated next to the executable.
