// Registers the component types of every game folder with the template loader.
