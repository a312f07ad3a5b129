# Every test reads the program's own language, Chinese, whatever the desktop of the machine that
# runs the tests speaks; a test that wants English asks for it itself.
set(ENV{LANGUAGE} "")
set(ENV{LC_ALL} "C.UTF-8")
